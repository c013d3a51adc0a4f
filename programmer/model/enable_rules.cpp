// Greying out the settings that mean nothing under the current choice of another setting.
// A greyed control keeps its value, which still goes into the image.
#include "main_page.h"

#include <initializer_list>

namespace model {

namespace {

void SetAllEnabled(std::initializer_list<form::TControl*> controls, bool enabled) {
    for (form::TControl* control : controls)
        control->SetEnabled(enabled);
}

} // namespace

void TMain_Page::sc_addractv1Click() {
    SetAllEnabled({&sc_address1, &sc_framno1, &sc_autoinc1}, sc_addractv1.Checked());
}

void TMain_Page::sc_addractv2Click() {
    SetAllEnabled({&sc_address2, &sc_framno2, &sc_autoinc2}, sc_addractv2.Checked());
}

void TMain_Page::sc_addractv3Click() {
    SetAllEnabled({&sc_address3, &sc_framno3, &sc_autoinc3}, sc_addractv3.Checked());
}

void TMain_Page::sc_addractv4Click() {
    SetAllEnabled({&sc_address4, &sc_framno4, &sc_autoinc4}, sc_addractv4.Checked());
}

void TMain_Page::CanMsg_checkboxClick() {
    const bool enabled = CanMsg_checkbox.Checked();
    for (TEdit* message : NormalCannedMessages())
        message->SetEnabled(enabled);
    CannedMsg_command.SetEnabled(enabled);
    for (TEdit* message : ToneOnlyMessages())
        message->SetEnabled(enabled);
}

void TMain_Page::Date_time_disp_checkboxClick() {
    SetAllEnabled({&Msg_time_stamp_checkbox, &Daily_Alarm_checkbox, &Sleep_timer_checkbox},
                  Date_time_disp_checkbox.Checked());
}

void TMain_Page::Vib_patternChange() {
    Special_vib_time.SetEnabled(Vib_pattern.Text() == "Special");
}

// The two alert types without vibration: "T/M" and "T only".
void TMain_Page::Alert_typeChange() {
    const int type = Alert_type.ItemIndex();
    if (type == 4 || type == 6) {
        Vib_pattern.SetEnabled(false);
        Special_vib_time.SetEnabled(false);
    } else {
        Vib_pattern.SetEnabled(true);
        Vib_patternChange();
    }
}

void TMain_Page::Unread_reminderClick() {
    Uread_reminder_time.SetEnabled(Unread_reminder.Checked());
}

void TMain_Page::Dup_msg_rejection_chekboxClick() {
    Dup_msg_time.SetEnabled(Dup_msg_rejection_chekbox.Checked());
}

void TMain_Page::Out_range_func_checkboxClick() {
    In_out_range.SetEnabled(Out_range_func_checkbox.Checked());
}

void TMain_Page::Hand_code_pss_checkboxClick() {
    Password.SetEnabled(Hand_code_pss_checkbox.Checked());
}

void TMain_Page::Urgent_call_addrChange() {
    Urgent_call_tone.SetEnabled(Urgent_call_addr.ItemIndex() != 0);
}

// Without manual LCD order the pager shows left-aligned, so the choice goes back to "Left".
void TMain_Page::lcdmannulCBChange() {
    if (lcdmannulCB.ItemIndex() == 0) {
        LcdorderComb.SetItemIndex(0);
        LcdorderComb.SetEnabled(false);
    } else {
        LcdorderComb.SetEnabled(true);
    }
}

// The offsets take effect only when the write command advances the addresses.
void TMain_Page::sc_autoinc1Change() {}
void TMain_Page::sc_autoinc2Change() {}
void TMain_Page::sc_autoinc3Change() {}
void TMain_Page::sc_autoinc4Change() {}

} // namespace model
