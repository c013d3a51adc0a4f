// The window's controls in the orders that code walks them.
#include "main_page.h"

namespace model {

// BindKeyFilters walks this list to find combo boxes, so a combo box left out of it gets no key
// filter. On page 1 the baud fields run 2400 first here, while BaudValueFields keeps the image's
// order of 512, 1200, 2400.
std::vector<form::TControl*> TMain_Page::TabOrder() {
    // clang-format off
    std::vector<form::TControl*> order = {&PageControl1,
            // Page 1: the address rows, then the settings below them
            &sc_addractv1, &sc_address1, &sc_framno1, &sc_autoinc1,
            &sc_addractv2, &sc_address2, &sc_framno2, &sc_autoinc2,
            &sc_addractv3, &sc_address3, &sc_framno3, &sc_autoinc3,
            &sc_addractv4, &sc_address4, &sc_framno4, &sc_autoinc4,
            &Daily_Alarm_checkbox, &Date_time_disp_checkbox, &Sleep_timer_checkbox,
            &Pager_off_menu_checkbox, &PLL_select, &Baud_rate, &Frequency,
            &Frequency_step, &Date_polarity, &Serial_no, &CheckBox1, &Hello_msg,
            &Alert_reset, &Urgent_call_addr, &Urgent_call_tone, &Select_tone,
            &Alert_duration, &Alert_type, &Vib_pattern, &Special_vib_time,
            &Time_format, &Date_format, &Char_set,
            &E2400bs1, &E2400bs3, &E512bs1, &E512bs3, &E1200bs1, &E1200bs3,
            &ModelCB, &FirmwareVer,
            // Page 2: the canned messages
            &CanMsg_checkbox, &CannedMsg_command};
    // The four tone-only messages come before the twenty normal ones, so Tab reaches A to D first
    // on page 2.
    const auto tone_only = ToneOnlyMessages();
    const auto normal = NormalCannedMessages();
    order.insert(order.end(), tone_only.begin(), tone_only.end());
    order.insert(order.end(), normal.begin(), normal.end());
    order.insert(order.end(), {
            // Page 3: message set, hand coding, OTA, then the rows below the groups
            &Dup_msg_rejection_chekbox, &Dup_msg_time, &Repeat_msg_tone,
            &Msg_time_stamp_checkbox, &Message_status_checkbox, &Unread_disp_checkbox,
            &Unread_reminder, &Uread_reminder_time, &Full_msg, &Error_eduction_checkbox,
            &Protect_menu_checkbox, &Message_order, &Num_message,
            &Hand_code_pss_checkbox, &Baud_handcode_checkbox, &Freq_handcode_checkbox,
            &Addr_handcode_checkbox, &Password,
            &OTA_autotime_checkbox, &OTA_poweroff_checkbox, &OTA_msgdel_checkbox,
            &OTA_alertmode_checkbox,
            &Out_range_func_checkbox, &In_out_range, &No_service, &Outrange_time,
            &LowbattComb, &LcdorderComb, &lcdmannulCB,
            // The test page, whose tab is hidden
            &Re1Chk, &Re2Chk, &Re3Chk, &ORCTChk, &CtRadio,
            &Memo1});
    // clang-format on
    return order;
}

// Row n holds the controls numbered n+1. CreateAddressGroup names each control from its row index,
// so reordering these rows would give, for example, sc_address1 the name "sc_address2".
std::array<TMain_Page::AddressRow, 4> TMain_Page::AddressRows() {
    return {{{&sc_addractv1, &sc_address1, &sc_framno1, &sc_autoinc1},
             {&sc_addractv2, &sc_address2, &sc_framno2, &sc_autoinc2},
             {&sc_addractv3, &sc_address3, &sc_framno3, &sc_autoinc3},
             {&sc_addractv4, &sc_address4, &sc_framno4, &sc_autoinc4}}};
}

// Each rate has an RE1 and an RE3 entry: indices 0 and 1 are 512, 2 and 3 are 1200, 4 and 5 are
// 2400. CreateModelControls pairs its names and defaults with this same index.
std::array<form::TEdit*, 6> TMain_Page::BaudValueFields() {
    return {&E512bs1, &E512bs3, &E1200bs1, &E1200bs3, &E2400bs1, &E2400bs3};
}

// Index i is N_canned_msg(i+1). CreateCannedMessagePage builds each control's name with the same
// rule, so the two orders must agree.
std::array<form::TEdit*, 20> TMain_Page::NormalCannedMessages() {
    return {&N_canned_msg1,  &N_canned_msg2,  &N_canned_msg3,  &N_canned_msg4,  &N_canned_msg5,
            &N_canned_msg6,  &N_canned_msg7,  &N_canned_msg8,  &N_canned_msg9,  &N_canned_msg10,
            &N_canned_msg11, &N_canned_msg12, &N_canned_msg13, &N_canned_msg14, &N_canned_msg15,
            &N_canned_msg16, &N_canned_msg17, &N_canned_msg18, &N_canned_msg19, &N_canned_msg20};
}

std::array<form::TEdit*, 4> TMain_Page::ToneOnlyMessages() {
    return {&T_only_msg1, &T_only_msg2, &T_only_msg3, &T_only_msg4};
}

} // namespace model
