// The settings window's controls as the pager programmer ships them: names, captions, list
// entries, defaults, limits, hints, fonts and which handler each event runs. The entry lists are
// part of the image format: the image stores most lists by entry index.
#include "main_page.h"

#include <string>
#include <vector>

namespace model {

using namespace form;

namespace {

// The fixed-pitch face is used for message, number and character-set controls; the bold face is
// used for the address digits and frame numbers.
const TFont courier_font{"Courier", -11, false};
const TFont bold_font{"MS Sans Serif", -11, true};

using Entries = std::vector<std::string>;

// Every Make helper starts here, so each control has its name and parent before its content is
// set.
void Place(TControl& control, TControl& parent, const char* name) {
    control.Name = name;
    control.SetParent(&parent);
}

// ShowHint is turned on with the text, so any hint given through this helper is shown. The page
// hints set directly in CreatePages leave ShowHint as it is.
void SetHint(TControl& control, const std::string& hint) {
    control.Hint = hint;
    control.ShowHint = true;
}

void MakeCheckBox(TCheckBox& box, TControl& parent, const char* name, const char* caption,
                  bool checked) {
    Place(box, parent, name);
    box.Caption = caption;
    box.SetChecked(checked);
}

// The index is set after the items so that it refers to the new list. For example, Baud_rate's
// index 2 selects "1200 bps".
void MakeComboBox(TComboBox& box, TControl& parent, const char* name, Entries entries, int index) {
    Place(box, parent, name);
    box.SetItems(std::move(entries));
    box.SetItemIndex(index);
}

void MakeEdit(TEdit& edit, TControl& parent, const char* name, const char* text, int max_length) {
    Place(edit, parent, name);
    edit.SetText(text);
    edit.MaxLength = max_length;
}

// The message and number fields that are typed in the fixed-pitch face.
void MakeCourierEdit(TEdit& edit, TControl& parent, const char* name, const char* text,
                     int max_length) {
    MakeEdit(edit, parent, name, text, max_length);
    edit.Font = courier_font;
}

// Message fields get the fixed-pitch face, a hint, and upper-case input.
void MakeMessageEdit(TEdit& edit, TControl& parent, const char* name, const char* text,
                     int max_length, const std::string& hint) {
    MakeCourierEdit(edit, parent, name, text, max_length);
    edit.CharCase = TEditCharCase::UpperCase;
    SetHint(edit, hint);
}

// Leaf items take the empty default. A submenu is made after its items, so its list points at
// items that are already filled.
void MakeMenuItem(TMenuItem& item, const char* name, const char* caption,
                  std::vector<TMenuItem*> items = {}) {
    item.Name = name;
    item.Caption = caption;
    item.Items = std::move(items);
}

// Alert_reset and Urgent_call_addr share these six entries. Index 0 is DISABLE, which the
// constructor tests to disable Urgent_call_tone.
const Entries address_choices = {"DISABLE",   "ADDRESS 1", "ADDRESS 2",
                                 "ADDRESS 3", "ADDRESS 4", "ALL"};

} // namespace

void TMain_Page::CreateMenu() {
    MakeMenuItem(Open1, "Open1", "&Open");
    MakeMenuItem(Save1, "Save1", "&Save");
    MakeMenuItem(N1, "N1", "-");
    MakeMenuItem(Exit1, "Exit1", "&Exit");
    MakeMenuItem(File1, "File1", "&File", {&Open1, &Save1, &N1, &Exit1});
    MakeMenuItem(N11, "N11", "1");
    MakeMenuItem(N21, "N21", "2");
    MakeMenuItem(LPT1, "LPT1", "&LPT", {&N11, &N21});
    // Checking LPT 1 matches the constructor's default of port_base = lpt1_base.
    N11.SetChecked(true);
    MakeMenuItem(WritetoPager1, "WritetoPager1", "&Write_to_Pager");
    MakeMenuItem(ReadFromPager1, "ReadFromPager1", "&Read_From_Pager");
    MakeMenuItem(Aboutprog1, "Aboutprog1", "&About prog");
    MakeMenuItem(Help1, "Help1", "&Help", {&Aboutprog1});
    MainMenu1 = {&File1, &LPT1, &WritetoPager1, &ReadFromPager1, &Help1};

    // File and pager commands go through RunsAlone, so a click while another command runs does
    // nothing. The About, port-choice and Exit items call their handlers directly.
    Open1.OnClick = RunsAlone(&TMain_Page::Open1Click);
    Save1.OnClick = RunsAlone(&TMain_Page::Save1Click);
    Exit1.OnClick = Calls(&TMain_Page::Exit1Click);
    N11.OnClick = Calls(&TMain_Page::N11Click);
    N21.OnClick = Calls(&TMain_Page::N21Click);
    WritetoPager1.OnClick = RunsAlone(&TMain_Page::WritetoPager1Click);
    ReadFromPager1.OnClick = RunsAlone(&TMain_Page::ReadFromPager1Click);
    Aboutprog1.OnClick = Calls(&TMain_Page::Aboutprog1Click);
}

void TMain_Page::CreatePages() {
    Place(PageControl1, *this, "PageControl1");
    const std::pair<TTabSheet*, const char*> pages[] = {{&TabSheet1, "Page 1"},
                                                        {&TabSheet2, "Page 2"},
                                                        {&TabSheet3, "Page 3"},
                                                        {&TabSheet4, "Test"}};
    // The counter follows the array order, so the pages must stay listed in TabSheet1 to TabSheet4
    // order to get matching names.
    int number = 1;
    for (auto [page, caption] : pages) {
        page->Name = "TabSheet" + std::to_string(number++);
        page->Caption = caption;
        PageControl1.AddPage(*page);
    }
    // The Test page gets no hint; the constructor hides its tab.
    TabSheet1.Hint = "Address and Canned message Set page";
    TabSheet2.Hint = "Function set page";
    TabSheet3.Hint = "Function select page";

    Place(Memo1, *this, "Memo1");
    Memo1.Font.Name = "MS Sans Serif";
    // Both dialogs share one filter of description|pattern pairs, with .eep as the default
    // extension.
    for (TFileDialog* dialog : {&OpenDialog1, &SaveDialog1}) {
        dialog->DefaultExt = "*.eep";
        dialog->Filter = "*.eep|*.eep|*.txt|*.txt|*.obj|*.obj";
    }
}

void TMain_Page::CreateAddressGroup() {
    Place(Address, TabSheet1, "Address");
    Address.Caption = "Address";
    const char* defaults[] = {"2004000", "2004008", "2004016", "2004024"};
    const std::string range = "0000008-2007663; 2007672-2045055; 2045064-2097143";
    const auto rows = AddressRows();
    // All four rows are built the same way; only the number taken from the row index and the
    // default address differ. The defaults step by 8: 2004000, 2004008, and so on.
    for (int row = 0; row < 4; ++row) {
        const auto [enable, address, frame, offset] = rows[row];
        const std::string number = std::to_string(row + 1);
        MakeCheckBox(*enable, Address, ("sc_addractv" + number).c_str(), number.c_str(), true);
        SetHint(*enable, "Enable/Disable address " + number);

        MakeEdit(*address, Address, ("sc_address" + number).c_str(), defaults[row], 7);
        address->Font = bold_font;
        SetHint(*address, (row == 0 ? "Address range:" : "Address range: ") + range);

        // The frame number is a single read-only digit with TabStop off.
        MakeEdit(*frame, Address, ("sc_framno" + number).c_str(), "0", 1);
        frame->Font = bold_font;
        frame->ReadOnly = true;
        frame->TabStop = false;
        SetHint(*frame, "Frame No.");

        // An offset's entry index equals its value, from 0 to 8, and MaxLength 1 fits one digit.
        MakeComboBox(*offset, Address, ("sc_autoinc" + number).c_str(),
                     {"0", "1", "2", "3", "4", "5", "6", "7", "8"}, 0);
        offset->MaxLength = 1;
        SetHint(*offset, "Auto increase the address by offset value.");

        // The frame shares its key filter with Serial_no, Num_message, Password and
        // Special_vib_time. The address shares sc_address1KeyPress with the six baud fields.
        frame->OnKeyPress = Calls(&TMain_Page::Num_messageKeyPress);
        address->OnKeyPress = Calls(&TMain_Page::sc_address1KeyPress);
    }
    // Each row has its own handlers, which cannot be picked by row number in the loop, so they are
    // bound one by one.
    sc_addractv1.OnClick = Calls(&TMain_Page::sc_addractv1Click);
    sc_addractv2.OnClick = Calls(&TMain_Page::sc_addractv2Click);
    sc_addractv3.OnClick = Calls(&TMain_Page::sc_addractv3Click);
    sc_addractv4.OnClick = Calls(&TMain_Page::sc_addractv4Click);
    sc_address1.OnChange = Calls(&TMain_Page::sc_address1Change);
    sc_address2.OnChange = Calls(&TMain_Page::sc_address2Change);
    sc_address3.OnChange = Calls(&TMain_Page::sc_address3Change);
    sc_address4.OnChange = Calls(&TMain_Page::sc_address4Change);
    sc_address1.OnExit = Calls(&TMain_Page::sc_address1Exit);
    sc_address2.OnExit = Calls(&TMain_Page::sc_address2Exit);
    sc_address3.OnExit = Calls(&TMain_Page::sc_address3Exit);
    sc_address4.OnExit = Calls(&TMain_Page::sc_address4Exit);
    sc_autoinc1.OnChange = Calls(&TMain_Page::sc_autoinc1Change);
    sc_autoinc2.OnChange = Calls(&TMain_Page::sc_autoinc2Change);
    sc_autoinc3.OnChange = Calls(&TMain_Page::sc_autoinc3Change);
    sc_autoinc4.OnChange = Calls(&TMain_Page::sc_autoinc4Change);
}

void TMain_Page::CreateReceiverControls() {
    MakeCheckBox(Daily_Alarm_checkbox, TabSheet1, "Daily_Alarm_checkbox", "Daily Alarm", true);
    MakeCheckBox(Date_time_disp_checkbox, TabSheet1, "Date_time_disp_checkbox", "Date/Time display",
                 true);
    MakeCheckBox(Sleep_timer_checkbox, TabSheet1, "Sleep_timer_checkbox", "Sleep Timer ", true);
    MakeCheckBox(Pager_off_menu_checkbox, TabSheet1, "Pager_off_menu_checkbox", "Pager Off menu",
                 true);
    // The default is index 1, SM5170. In a customer build the constructor disables this box, so it
    // stays there.
    MakeComboBox(PLL_select, TabSheet1, "PLL_select", {"KS8809", "SM5170"}, 1);
    SetHint(PLL_select, "Z2 will not support SM5170");
    // The entries run 2400, 512, 1200, so the default index 2 is 1200 bps.
    MakeComboBox(Baud_rate, TabSheet1, "Baud_rate", {"2400 bps", "512   bps", "1200 bps"}, 2);
    // MaxLength 9 fits the default "138.97500" exactly.
    MakeEdit(Frequency, TabSheet1, "Frequency", "138.97500", 9);
    MakeComboBox(Frequency_step, TabSheet1, "Frequency_step", {"6.25kHz", "5kHz"}, 0);
    MakeComboBox(Date_polarity, TabSheet1, "Date_polarity", {"NORMAL", "INVERT"}, 0);
    MakeEdit(Serial_no, TabSheet1, "Serial_no", "12345678", 8);
    MakeCheckBox(CheckBox1, TabSheet1, "CheckBox1", "Auto", false);
    SetHint(CheckBox1, "Automatic inc by one");
    // A 14-character limit matches the hint.
    MakeMessageEdit(Hello_msg, TabSheet1, "Hello_msg", "HAPPY EVERYDAY", 14,
                    "Maximun 14 character.");

    Date_time_disp_checkbox.OnClick = Calls(&TMain_Page::Date_time_disp_checkboxClick);
    Frequency.OnExit = Calls(&TMain_Page::FrequencyExit);
    Frequency.OnKeyPress = Calls(&TMain_Page::FrequencyKeyPress);
    Frequency_step.OnChange = Calls(&TMain_Page::Frequency_stepChange);
    Serial_no.OnExit = Calls(&TMain_Page::Serial_noExit);
    // Serial_no has an exit rule for its contents and the shared key filter for keystrokes.
    Serial_no.OnKeyPress = Calls(&TMain_Page::Num_messageKeyPress);
}

void TMain_Page::CreateAlertControls() {
    MakeComboBox(Alert_reset, TabSheet1, "Alert_reset", address_choices, 0);
    MakeComboBox(Urgent_call_addr, TabSheet1, "Urgent_call_addr", address_choices, 0);
    MakeComboBox(Urgent_call_tone, TabSheet1, "Urgent_call_tone",
                 {"DISABLE", "TONE A", "TONE B", "TONE C", "TONE D", "ALL"}, 0);
    MakeComboBox(Select_tone, TabSheet1, "Select_tone", {"ABCD+Music", "TONE+Music"}, 0);
    // Index 5 selects "16" from this non-linear list.
    MakeComboBox(Alert_duration, TabSheet1, "Alert_duration",
                 {"1", "2", "3", "4", "8", "16", "32", "64"}, 5);
    MakeComboBox(
        Alert_type, TabSheet1, "Alert_type",
        {"T/V/T+V/M", "V/T/T+V/M", "T/V/T+V", "V/T/T+V", "T/M", "V/M", "T only", "V only", "T+V"},
        0);
    SetHint(Alert_type, "T:Tone V:vibrate M:mute");
    MakeComboBox(Vib_pattern, TabSheet1, "Vib_pattern",
                 {"1+1+1...1Hz", "A/B/C/D", "Special", "Continuous"}, 0);
    // Two characters, default "12"; Num_message uses the same size and default.
    MakeCourierEdit(Special_vib_time, TabSheet1, "Special_vib_time", "12", 2);
    MakeComboBox(Time_format, TabSheet1, "Time_format", {"24 hr", "12 hr"}, 1);
    MakeComboBox(Date_format, TabSheet1, "Date_format", {"DD/MM", "MM/DD"}, 0);
    MakeComboBox(Char_set, TabSheet1, "Char_set", {"0..9AU -][", "0..9ABCDE "}, 0);
    Char_set.Font = courier_font;

    Urgent_call_addr.OnChange = Calls(&TMain_Page::Urgent_call_addrChange);
    Alert_type.OnChange = Calls(&TMain_Page::Alert_typeChange);
    Vib_pattern.OnChange = Calls(&TMain_Page::Vib_patternChange);
    Special_vib_time.OnChange = Calls(&TMain_Page::Special_vib_timeChange);
    // Leaving the vibration time runs PasswordExit, the same exit rule that Password uses.
    Special_vib_time.OnExit = Calls(&TMain_Page::PasswordExit);
    Special_vib_time.OnKeyPress = Calls(&TMain_Page::Num_messageKeyPress);
}

void TMain_Page::CreateModelControls() {
    const auto per_baud = BaudValueFields();
    const char* names[] = {"E512bs1", "E512bs3", "E1200bs1", "E1200bs3", "E2400bs1", "E2400bs3"};
    // Index i matches BaudValueFields and the names list: i=0 is E512bs1 with "03", i=1 is E512bs3
    // with "09", and the rest default to "31".
    const char* defaults[] = {"03", "09", "31", "31", "31", "31"};
    for (std::size_t i = 0; i < per_baud.size(); ++i) {
        // These fields pass MaxLength 0, unlike every other edit in this file.
        MakeEdit(*per_baud[i], TabSheet1, names[i], defaults[i], 0);
        per_baud[i]->OnKeyPress = Calls(&TMain_Page::sc_address1KeyPress);
    }
    struct NamedLabel {
        TLabel* label;
        const char* name;
        const char* caption;
    };
    const NamedLabel labels[] = {{&LRe1, "LRe1", "RE1"},
                                 {&LRe3, "LRe3", "RE3"},
                                 {&L512, "L512", "512"},
                                 {&L1200, "L1200", "1200"},
                                 {&L2400, "L2400", "2400"}};
    for (const auto& [label, name, caption] : labels) {
        Place(*label, TabSheet1, name);
        label->Caption = caption;
    }
    // Both boxes start disabled. A change to ModelCB flips model_variant rather than reading the
    // chosen index.
    MakeComboBox(ModelCB, TabSheet1, "ModelCB", {"Kavra", "Normal"}, 0);
    ModelCB.SetEnabled(false);
    MakeComboBox(FirmwareVer, TabSheet1, "FirmwareVer", {"R1", "R2"}, 0);
    FirmwareVer.SetEnabled(false);

    ModelCB.OnChange = Calls(&TMain_Page::ModelCBChange);
    FirmwareVer.OnChange = Calls(&TMain_Page::FirmwareVerChange);
}

void TMain_Page::CreateCannedMessagePage() {
    Place(CannedMsg, TabSheet2, "CannedMsg");
    CannedMsg.Caption = "Canned Message";
    MakeCheckBox(CanMsg_checkbox, CannedMsg, "CanMsg_checkbox", "Canned message", true);
    MakeComboBox(CannedMsg_command, CannedMsg, "CannedMsg_command", {"--", "[[", "]]"}, 0);

    Place(GroupBox_T_only, CannedMsg, "GroupBox_T_only");
    GroupBox_T_only.Caption = "Tone Only Canned Message";
    // tone_hint completes the hints of T_only_msg4 and all twenty normal messages; the first three
    // tone-only fields carry their own text.
    const std::string tone_hint = " character. M, T, W, X will be counted as double character.";
    MakeMessageEdit(T_only_msg1, GroupBox_T_only, "T_only_msg1", "TONE ONLY A", 12,
                    "Maximun 12 character. M, T W, X will be counted as double character.");
    // "TONE ONLY B " with its trailing space is exactly 12 characters, the limit, while "TONE ONLY
    // A" is 11.
    MakeMessageEdit(T_only_msg2, GroupBox_T_only, "T_only_msg2", "TONE ONLY B ", 12,
                    "Maximun 12 character. M, T W, X will be counted as double character.");
    MakeMessageEdit(T_only_msg3, GroupBox_T_only, "T_only_msg3", "TONE ONLY C ", 12,
                    "Maximun 12 character. M, t, W, X will be counted as double character.");
    MakeMessageEdit(T_only_msg4, GroupBox_T_only, "T_only_msg4", "TONE ONLY D ", 12,
                    "Maximun 12" + tone_hint);

    Place(GroupBox_Normal, CannedMsg, "GroupBox_Normal");
    GroupBox_Normal.Caption = "Normal Canned Message";
    const auto messages = NormalCannedMessages();
    // "CALL  " and "ME    " are padded to the 6-character limit; the other defaults are shorter.
    const char* defaults[] = {"PLEASE", "CALL  ", "ME    ", "YOU",  "IN",    "AT",    "OFFICE",
                              "MEET",   "HOME",   "TO",     "GO",   "WHY",   "WHERE", "WHAT",
                              "WHO",    "HOW",    "TIME",   "DATE", "HAPPY", "SCHOOL"};
    // The names come from i+1, so i=0 becomes N_canned_msg1, the same order NormalCannedMessages
    // returns.
    for (int i = 0; i < 20; ++i)
        MakeMessageEdit(*messages[i], GroupBox_Normal,
                        ("N_canned_msg" + std::to_string(i + 1)).c_str(), defaults[i], 6,
                        "Maximun 6" + tone_hint);

    // Full_msg is bound to this same handler in CreateMessageSetGroup.
    CanMsg_checkbox.OnClick = Calls(&TMain_Page::CanMsg_checkboxClick);
}

void TMain_Page::CreateMessageSetGroup() {
    Place(GroupBox3, TabSheet3, "GroupBox3");
    GroupBox3.Caption = "Message Set";
    MakeCheckBox(Dup_msg_rejection_chekbox, GroupBox3, "Dup_msg_rejection_chekbox",
                 "Dup Msg rejection", true);
    // Index n means n+1 minutes.
    MakeComboBox(Dup_msg_time, GroupBox3, "Dup_msg_time",
                 {"1 min", "2 min", "3 min", "4 min", "5 min", "6 min"}, 0);
    MakeComboBox(Repeat_msg_tone, GroupBox3, "Repeat_msg_tone", {"Short", "Long"}, 0);
    MakeCheckBox(Msg_time_stamp_checkbox, GroupBox3, "Msg_time_stamp_checkbox",
                 "Message time stamp", true);
    MakeCheckBox(Message_status_checkbox, GroupBox3, "Message_status_checkbox", "Message status",
                 true);
    MakeCheckBox(Unread_disp_checkbox, GroupBox3, "Unread_disp_checkbox", "Unread display", true);
    MakeCheckBox(Unread_reminder, GroupBox3, "Unread_reminder", "Unread reminder", true);
    MakeComboBox(Uread_reminder_time, GroupBox3, "Uread_reminder_time",
                 {"30 minutes", "continuous"}, 0);
    MakeCheckBox(Full_msg, GroupBox3, "Full_msg", "Full message icon ", true);
    MakeCheckBox(Error_eduction_checkbox, GroupBox3, "Error_eduction_checkbox", "Error correction",
                 true);
    MakeCheckBox(Protect_menu_checkbox, GroupBox3, "Protect_menu_checkbox", "Protect  menu", true);
    MakeComboBox(Message_order, GroupBox3, "Message_order", {"Decrement", "Increment"}, 0);
    MakeCourierEdit(Num_message, GroupBox3, "Num_message", "12", 2);

    Dup_msg_rejection_chekbox.OnClick = Calls(&TMain_Page::Dup_msg_rejection_chekboxClick);
    Unread_reminder.OnClick = Calls(&TMain_Page::Unread_reminderClick);
    // Clicking the full-message icon box runs the canned-message handler.
    Full_msg.OnClick = Calls(&TMain_Page::CanMsg_checkboxClick);
    // Typing runs MaxCannedmsgChange, and leaving the field runs Num_messageChange, which
    // NormaliseFields also calls.
    Num_message.OnChange = Calls(&TMain_Page::MaxCannedmsgChange);
    Num_message.OnExit = Calls(&TMain_Page::Num_messageChange);
    Num_message.OnKeyPress = Calls(&TMain_Page::Num_messageKeyPress);
}

void TMain_Page::CreateHandCodingAndOtaGroups() {
    Place(GroupBox2, TabSheet3, "GroupBox2");
    GroupBox2.Caption = "Hand coding";
    MakeCheckBox(Hand_code_pss_checkbox, GroupBox2, "Hand_code_pss_checkbox",
                 "Hand coding password", true);
    MakeCheckBox(Baud_handcode_checkbox, GroupBox2, "Baud_handcode_checkbox",
                 "Baud rate hand coding", true);
    MakeCheckBox(Freq_handcode_checkbox, GroupBox2, "Freq_handcode_checkbox", "Freq hand coding",
                 true);
    MakeCheckBox(Addr_handcode_checkbox, GroupBox2, "Addr_handcode_checkbox", "Address hand coding",
                 true);
    // Four characters.
    MakeCourierEdit(Password, GroupBox2, "Password", "7316", 4);

    Place(GroupBox1, TabSheet3, "GroupBox1");
    GroupBox1.Caption = "OTA";
    MakeCheckBox(OTA_autotime_checkbox, GroupBox1, "OTA_autotime_checkbox", "OTA Auto Time", true);
    MakeCheckBox(OTA_poweroff_checkbox, GroupBox1, "OTA_poweroff_checkbox", "OTA Power OFF", true);
    MakeCheckBox(OTA_msgdel_checkbox, GroupBox1, "OTA_msgdel_checkbox", "OTA Msg Del", true);
    MakeCheckBox(OTA_alertmode_checkbox, GroupBox1, "OTA_alertmode_checkbox", "OTA Alert Mode",
                 true);

    Hand_code_pss_checkbox.OnClick = Calls(&TMain_Page::Hand_code_pss_checkboxClick);
    Password.OnExit = Calls(&TMain_Page::PasswordExit);
    Password.OnKeyPress = Calls(&TMain_Page::Num_messageKeyPress);
}

void TMain_Page::CreateRangeAndDisplayControls() {
    MakeCheckBox(Out_range_func_checkbox, TabSheet3, "Out_range_func_checkbox",
                 "Out of range function", true);
    MakeComboBox(In_out_range, TabSheet3, "In_out_range", {"Out", "In"}, 1);
    MakeCheckBox(No_service, TabSheet3, "No_service", "\"No service\"display", true);
    // One-digit values get two spaces so every entry is six characters: "1  min" through "15 min".
    // Index 2 is "3  min".
    Entries minutes;
    for (int m = 1; m <= 15; ++m)
        minutes.push_back(std::to_string(m) + (m < 10 ? "  min" : " min"));
    MakeComboBox(Outrange_time, TabSheet3, "Outrange_time", minutes, 2);
    MakeComboBox(LowbattComb, TabSheet3, "LowbattComb", {"Normal", "Special"}, 0);
    MakeComboBox(LcdorderComb, TabSheet3, "LcdorderComb", {"Left", "Right"}, 0);
    // The default is index 1, ENABLE; lcdmannulCBChange is also one of the loaded-image field
    // rules.
    MakeComboBox(lcdmannulCB, TabSheet3, "lcdmannulCB", {"DISABLE", "ENABLE"}, 1);

    Out_range_func_checkbox.OnClick = Calls(&TMain_Page::Out_range_func_checkboxClick);
    lcdmannulCB.OnChange = Calls(&TMain_Page::lcdmannulCBChange);
}

// The tab is hidden, but these controls are still made with defaults: the four boxes unchecked and
// CtRadio at index 3, "Uncollectible and two codeword".
void TMain_Page::CreateTestPage() {
    MakeCheckBox(Re1Chk, TabSheet4, "Re1Chk", "RE1 active", false);
    MakeCheckBox(Re2Chk, TabSheet4, "Re2Chk", "RE2 active", false);
    MakeCheckBox(Re3Chk, TabSheet4, "Re3Chk", "RE3 active", false);
    MakeCheckBox(ORCTChk, TabSheet4, "ORCTChk", "ORCTL-DS", false);
    Place(CtRadio, TabSheet4, "CtRadio");
    CtRadio.Caption = "Call termination criteria";
    CtRadio.Items = {"Found address codeword", "Uncollectible codeword", "Two consecutive codeword",
                     "Uncollectible and two codeword"};
    CtRadio.SetItemIndex(3);

    // RE2's click runs the date/time display handler.
    Re2Chk.OnClick = Calls(&TMain_Page::Date_time_disp_checkboxClick);
}

// Every combo box but the firmware choice refuses keys: entries are chosen with the mouse.
void TMain_Page::BindKeyFilters() {
    // The walk uses TabOrder, so this must run after every Create step; the constructor calls it
    // last. dynamic_cast returns null for controls that are not combo boxes, and those are
    // skipped.
    for (form::TControl* control : TabOrder()) {
        auto* box = dynamic_cast<TComboBox*>(control);
        if (!box || box == &FirmwareVer)
            continue;
        box->OnKeyDown = Calls(&TMain_Page::PLL_selectKeyDown);
        box->OnKeyPress = Calls(&TMain_Page::PLL_selectKeyPress);
    }
}

} // namespace model
