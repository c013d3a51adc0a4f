#pragma once

#include "check_box.h"
#include "combo_box.h"
#include "edit.h"
#include "file_dialog.h"
#include "form.h"
#include "memo.h"
#include "menu_item.h"
#include "page_control.h"
#include "programmer_state.h"
#include "radio_group.h"
#include "report.h"
#include "static_controls.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class PortAccess;
}
namespace pager_link {
class PagerCable;
}

namespace model {

// The programmer's settings window: every pager setting lives in one of its controls between
// commands, and its handlers hold the fields within what the pager accepts. Its members are
// spread over the files that each section below names; the controls are all made, named and
// bound to their handlers in main_page_form.cpp.
class TMain_Page : public form::TForm {
public:
    using TCheckBox = form::TCheckBox;
    using TComboBox = form::TComboBox;
    using TEdit = form::TEdit;
    using TMaskEdit = form::TMaskEdit;
    using TFileDialog = form::TFileDialog;
    using TGroupBox = form::TGroupBox;
    using TLabel = form::TLabel;
    using TMemo = form::TMemo;
    using TMenuItem = form::TMenuItem;
    using TPageControl = form::TPageControl;
    using TRadioGroup = form::TRadioGroup;
    using TTabSheet = form::TTabSheet;

    // Sets up the interval timer that clocks the cable; called once when port access opens.
    using TimerInit = std::function<void()>;

    // main_page.cpp. What the log does not say about the port goes to `report`.
    TMain_Page(platform::PortAccess& ports, TimerInit timer_init, pager_link::PagerCable& cable,
               platform::Report report);

    // Menu
    TMenuItem File1, Open1, Save1, N1, Exit1;
    TMenuItem LPT1, N11, N21;
    TMenuItem WritetoPager1, ReadFromPager1;
    TMenuItem Help1, Aboutprog1;
    std::vector<TMenuItem*> MainMenu1;

    TPageControl PageControl1;
    TTabSheet TabSheet1, TabSheet2, TabSheet3, TabSheet4;
    TMemo Memo1;
    TFileDialog OpenDialog1{TFileDialog::Kind::Open};
    TFileDialog SaveDialog1{TFileDialog::Kind::Save};

    // Page 1: the four receive addresses
    TGroupBox Address;
    TCheckBox sc_addractv1, sc_addractv2, sc_addractv3, sc_addractv4;
    TMaskEdit sc_address1, sc_address2, sc_address3, sc_address4;
    TMaskEdit sc_framno1, sc_framno2, sc_framno3, sc_framno4;
    TComboBox sc_autoinc1, sc_autoinc2, sc_autoinc3, sc_autoinc4;

    // Page 1: receiver, alerts and display
    TCheckBox Daily_Alarm_checkbox, Date_time_disp_checkbox, Sleep_timer_checkbox,
        Pager_off_menu_checkbox;
    TComboBox PLL_select, Baud_rate;
    TMaskEdit Frequency;
    TComboBox Frequency_step, Date_polarity;
    TMaskEdit Serial_no;
    TCheckBox CheckBox1;
    TEdit Hello_msg;
    TComboBox Alert_reset, Urgent_call_addr, Urgent_call_tone, Select_tone, Alert_duration,
        Alert_type, Vib_pattern;
    TEdit Special_vib_time;
    TComboBox Time_format, Date_format, Char_set;
    TEdit E2400bs1, E2400bs3, E512bs1, E512bs3, E1200bs1, E1200bs3;
    TLabel LRe1, LRe3, L512, L1200, L2400;
    TComboBox ModelCB, FirmwareVer;

    // Page 2: canned messages
    TGroupBox CannedMsg;
    TCheckBox CanMsg_checkbox;
    TComboBox CannedMsg_command;
    TGroupBox GroupBox_T_only;
    TEdit T_only_msg1, T_only_msg2, T_only_msg3, T_only_msg4;
    TGroupBox GroupBox_Normal;
    TEdit N_canned_msg1, N_canned_msg2, N_canned_msg3, N_canned_msg4, N_canned_msg5, N_canned_msg6,
        N_canned_msg7, N_canned_msg8, N_canned_msg9, N_canned_msg10, N_canned_msg11, N_canned_msg12,
        N_canned_msg13, N_canned_msg14, N_canned_msg15, N_canned_msg16, N_canned_msg17,
        N_canned_msg18, N_canned_msg19, N_canned_msg20;

    // Page 3: message handling
    TGroupBox GroupBox3;
    TCheckBox Dup_msg_rejection_chekbox;
    TComboBox Dup_msg_time, Repeat_msg_tone;
    TCheckBox Msg_time_stamp_checkbox, Message_status_checkbox, Unread_disp_checkbox,
        Unread_reminder;
    TComboBox Uread_reminder_time;
    TCheckBox Full_msg, Error_eduction_checkbox, Protect_menu_checkbox;
    TComboBox Message_order;
    TEdit Num_message;

    // Page 3: hand coding and over-the-air options
    TGroupBox GroupBox2;
    TCheckBox Hand_code_pss_checkbox, Baud_handcode_checkbox, Freq_handcode_checkbox,
        Addr_handcode_checkbox;
    TEdit Password;
    TGroupBox GroupBox1;
    TCheckBox OTA_autotime_checkbox, OTA_poweroff_checkbox, OTA_msgdel_checkbox,
        OTA_alertmode_checkbox;

    // Page 3: range, battery and display order
    TCheckBox Out_range_func_checkbox;
    TComboBox In_out_range;
    TCheckBox No_service;
    TComboBox Outrange_time, LowbattComb, LcdorderComb, lcdmannulCB;

    // Page 4, never shown: receiver test settings that still go into the image
    TCheckBox Re1Chk, Re2Chk, Re3Chk, ORCTChk;
    TRadioGroup CtRadio;

    // Start-up, menu and model commands: main_page.cpp
    void Exit1Click();
    void Aboutprog1Click();
    void N11Click();
    void N21Click();
    void ModelCBChange();

    // Frequency and channel step: frequency_handlers.cpp, the key filter in
    // frequency_key_filter.cpp
    void FrequencyExit();
    void FrequencyKeyPress(char& key);
    void Frequency_stepChange();
    void FirmwareVerChange();

    // Address checks: address_checks.cpp
    void sc_address1Change();
    void sc_address2Change();
    void sc_address3Change();
    void sc_address4Change();
    void sc_address1Exit();
    void sc_address2Exit();
    void sc_address3Exit();
    void sc_address4Exit();
    bool check_address_diff();

    // Field checks: field_checks.cpp
    void Serial_noExit();
    void PasswordExit();
    void Special_vib_timeChange();
    void MaxCannedmsgChange();
    void Num_messageChange();

    // Key filters: key_filters.cpp
    void sc_address1KeyPress(char& key);
    void Num_messageKeyPress(char& key);
    void PLL_selectKeyDown(std::uint16_t& key);
    void PLL_selectKeyPress(char& key);

    // Enable rules: enable_rules.cpp
    void sc_addractv1Click();
    void sc_addractv2Click();
    void sc_addractv3Click();
    void sc_addractv4Click();
    void CanMsg_checkboxClick();
    void Date_time_disp_checkboxClick();
    void Vib_patternChange();
    void Alert_typeChange();
    void Unread_reminderClick();
    void Dup_msg_rejection_chekboxClick();
    void Out_range_func_checkboxClick();
    void Hand_code_pss_checkboxClick();
    void Urgent_call_addrChange();
    void lcdmannulCBChange();
    void sc_autoinc1Change();
    void sc_autoinc2Change();
    void sc_autoinc3Change();
    void sc_autoinc4Change();

    // Pager commands: pager_commands.cpp
    void WritetoPager1Click();
    void ReadFromPager1Click();
    // Whether a request to close the window may end the program now: not while a command
    // runs, its boxes included, since its outcome must still show in the window.
    bool CanClose() const { return !command_running_; }

    // Image-file commands: image_file_commands.cpp
    void Open1Click();
    void Save1Click();

    // One receive address with its enable box, frame number and auto-increment offset.
    struct AddressRow {
        TCheckBox* enable;
        TMaskEdit* address;
        TMaskEdit* frame;
        TComboBox* offset;
    };

    // Control lists: main_page_control_lists.cpp
    // The order in which Tab walks the window: the page control, each page's fields, the log.
    std::vector<form::TControl*> TabOrder();
    // Address rows 1 to 4.
    std::array<AddressRow, 4> AddressRows();
    // The receiver's RE1 and RE3 values per baud rate, in the image's order: 512, 1200, 2400.
    std::array<TEdit*, 6> BaudValueFields();
    // The twenty normal canned messages, "0" to "19" on the pager.
    std::array<TEdit*, 20> NormalCannedMessages();
    // The four tone-only canned messages, A to D.
    std::array<TEdit*, 4> ToneOnlyMessages();

    // Appends one line to the log at the foot of the window.
    void Log(const std::string& line) { Memo1.Append(line); }

private:
    // Pager commands' steps: pager_commands.cpp
    // How reading the pager went. A read whose checksum is wrong is taken again: a second read
    // with the right checksum is the pager's image, two equal wrong ones are what the pager
    // holds, and two different wrong ones a link that garbles the data.
    enum class PagerRead { Good, ChecksumWrong, Failed };

    // The event handler of a command: it does nothing while another command runs.
    form::TNotifyEvent RunsAlone(void (TMain_Page::*command)());
    PagerRead ReadPager(std::array<std::uint8_t, 256>& image);
    // Runs link steps on the claimed port while the windows are held; false when the port
    // cannot be had or a step fails, and then the lines are released. The port and the windows
    // are let go before it returns, so that the command may show a box.
    bool OnCable(const std::function<bool()>& steps);
    // Beep, log line and box for a link that failed.
    void LinkFailed();
    void ShowProgress(const std::string& caption, int maximum);
    void TakePagerChipAndFirmware();

    // Increments after a write: pager_increments.cpp
    void IncrementAddresses();
    void IncrementSerialNumber();

    // Rules after an image was loaded: loaded_image_rules.cpp
    // Refuses an image whose address or frequency digits are not digits, with a message box.
    bool ImageDigitsAccepted();
    // The rules that bring the window in line after an image was loaded: first those of the
    // enabled states that hang on two check boxes, then those of four more fields.
    void LoadedImageEnableRules();
    void LoadedImageFieldRules();
    // The exit rules that fill the digit fields and put the frequency on its channel grid.
    void NormaliseFields();

    // Image-file commands' steps: image_file_commands.cpp
    // Runs the exit rule of the field being edited, as leaving it would.
    void LeaveActiveField();

    // Making the controls and binding their events: main_page_form.cpp
    // The event handler that calls one of the window's handlers.
    template <class... Args> auto Calls(void (TMain_Page::*handler)(Args...)) {
        return [this, handler](Args... args) {
            (this->*handler)(args...);
        };
    }
    void CreateMenu();
    void CreatePages();
    void CreateAddressGroup();
    void CreateReceiverControls();
    void CreateAlertControls();
    void CreateModelControls();
    void CreateCannedMessagePage();
    void CreateMessageSetGroup();
    void CreateHandCodingAndOtaGroups();
    void CreateRangeAndDisplayControls();
    void CreateTestPage();
    void BindKeyFilters();

    platform::PortAccess& ports_;
    pager_link::PagerCable& cable_;
    platform::Report report_;
    bool command_running_ = false;
};

} // namespace model
