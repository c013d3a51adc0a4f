/*
 * Checks the main page's enable rules: each setting control's handler greys or enables its
 * dependent controls, in a fixed order, without changing any setting's value. EnableRules hooks
 * every setting control's view so that a change in its enabled state is logged as "+name" or
 * "-name". The table-driven test calls Start, runs each case's setup, snapshots every value and
 * only then starts watching. It then runs the action and compares the log and the values. A second
 * test checks that start-up already leaves every rule in step, so calling each handler again logs
 * nothing.
 */
#include "main_page_fixture.h"
#include "setting_controls.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace model;

using form::TCheckBox;
using form::TComboBox;
using form::TControl;
using form::TEdit;
using form::TRadioGroup;

namespace {

using Values = std::map<std::string, std::string>;

// Maps a control to a comparable string: edit text, the item index of a combo box or radio group,
// or "checked"/"clear" for a check box. An unselected combo gives "-1"; any other control type
// gives an empty string.
std::string ValueOf(const TControl& control) {
    if (auto* edit = dynamic_cast<const TEdit*>(&control))
        return edit->Text();
    if (auto* box = dynamic_cast<const TComboBox*>(&control))
        return std::to_string(box->ItemIndex());
    if (auto* box = dynamic_cast<const TCheckBox*>(&control))
        return box->Checked() ? "checked" : "clear";
    if (auto* group = dynamic_cast<const TRadioGroup*>(&control))
        return std::to_string(group->ItemIndex());
    return {};
}

// Records every greying ("-name") and enabling ("+name") of a setting control, in order.
class EnableRules : public MainPageFixture {
public:
    using MainPageFixture::page;

    // Must run after a case's setup, so transitions caused by setup are not logged. It resets the
    // log and records each control's enabled state as the baseline the hooks compare against.
    void Watch() {
        transitions.clear();
        enabled.clear();
        for (TControl* control : SettingControls(*page)) {
            enabled[control] = control->Enabled();
            control->SetViewHook([this, control] {
                // The hook fires on any view update; updates that leave the enabled state as
                // recorded are ignored, so only real greying or enabling is logged.
                if (control->Enabled() == enabled[control])
                    return;
                enabled[control] = control->Enabled();
                // For example, greying sc_address1 logs "-sc_address1", and the new state becomes
                // the baseline for the next update.
                transitions.push_back((control->Enabled() ? "+" : "-") + control->Name);
            });
        }
    }

    // Keyed by control name, so a snapshot taken before and after an action can be compared as a
    // whole.
    Values AllValues() {
        Values values;
        for (TControl* control : SettingControls(*page))
            values[control->Name] = ValueOf(*control);
        return values;
    }

    std::vector<std::string> transitions;
    // Last enabled state seen per control, updated by the hooks.
    std::map<TControl*, bool> enabled;
};

// Numbering starts at 1: Each("-", "N_canned_msg", 2) gives "-N_canned_msg1", "-N_canned_msg2".
std::vector<std::string> Each(const char* sign, const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(sign + stem + std::to_string(i));
    return names;
}

// Expected order when canned messages toggle: the 20 message edits, the command control, then the
// 4 T-only messages, 25 names with one sign.
std::vector<std::string> CannedMessageControls(const char* sign) {
    std::vector<std::string> names = Each(sign, "N_canned_msg", 20);
    names.push_back(sign + std::string("CannedMsg_command"));
    for (const std::string& name : Each(sign, "T_only_msg", 4))
        names.push_back(name);
    return names;
}

TEST_F(EnableRules, EachControlGreysOrEnablesItsTargetsInOrderAndKeepsEveryValue) {
    // setup runs before the snapshot and the watch, so its own effects count as the starting
    // state; changed lists only the values act should alter, every other value must stay as it
    // was.
    struct Case {
        const char* what;
        std::function<void(TMain_Page&)> setup;
        std::function<void(TMain_Page&)> act;
        std::vector<std::string> transitions;
        Values changed; // the values the action itself changes
    };
    // Setup that leaves the freshly started page as it is.
    auto none = [](TMain_Page&) {
    };
    const Case cases[] = {
        {"address row 1 switched off",
         none,
         [](TMain_Page& p) { p.sc_addractv1.UserClick(); },
         {"-sc_address1", "-sc_framno1", "-sc_autoinc1"},
         {{"sc_addractv1", "clear"}}},
        {"address row 2 switched off",
         none,
         [](TMain_Page& p) { p.sc_addractv2.UserClick(); },
         {"-sc_address2", "-sc_framno2", "-sc_autoinc2"},
         {{"sc_addractv2", "clear"}}},
        {"address row 4 switched off",
         none,
         [](TMain_Page& p) { p.sc_addractv4.UserClick(); },
         {"-sc_address4", "-sc_framno4", "-sc_autoinc4"},
         {{"sc_addractv4", "clear"}}},
        {"address row 3 switched on again",
         [](TMain_Page& p) { p.sc_addractv3.UserClick(); },
         [](TMain_Page& p) { p.sc_addractv3.UserClick(); },
         {"+sc_address3", "+sc_framno3", "+sc_autoinc3"},
         {{"sc_addractv3", "checked"}}},
        {"address row 3 box cleared by code, as an image does",
         none,
         [](TMain_Page& p) { p.sc_addractv3.SetChecked(false); },
         {"-sc_address3", "-sc_framno3", "-sc_autoinc3"},
         {{"sc_addractv3", "clear"}}},
        {"canned messages switched off",
         none,
         [](TMain_Page& p) { p.CanMsg_checkbox.UserClick(); },
         CannedMessageControls("-"),
         {{"CanMsg_checkbox", "clear"}}},
        {"canned messages switched on again",
         [](TMain_Page& p) { p.CanMsg_checkbox.UserClick(); },
         [](TMain_Page& p) { p.CanMsg_checkbox.UserClick(); },
         CannedMessageControls("+"),
         {{"CanMsg_checkbox", "checked"}}},
        {"full message icon cleared with canned messages off",
         [](TMain_Page& p) { p.CanMsg_checkbox.UserClick(); },
         [](TMain_Page& p) { p.Full_msg.UserClick(); },
         {},
         {{"Full_msg", "clear"}}},
        {"full message icon ticked again with canned messages off",
         [](TMain_Page& p) {
             // Two clicks: canned messages off, then the icon cleared, so the action ticks it
             // back.
             p.CanMsg_checkbox.UserClick();
             p.Full_msg.UserClick();
         },
         [](TMain_Page& p) { p.Full_msg.UserClick(); },
         {},
         {{"Full_msg", "checked"}}},
        {"date and time display switched off",
         none,
         [](TMain_Page& p) { p.Date_time_disp_checkbox.UserClick(); },
         {"-Msg_time_stamp_checkbox", "-Daily_Alarm_checkbox", "-Sleep_timer_checkbox"},
         {{"Date_time_disp_checkbox", "clear"}}},
        {"RE2 set by code with the date and time display off",
         [](TMain_Page& p) { p.Date_time_disp_checkbox.UserClick(); },
         [](TMain_Page& p) { p.Re2Chk.SetChecked(true); },
         {},
         {{"Re2Chk", "checked"}}},
        {"vibrate pattern Special",
         none,
         [](TMain_Page& p) { p.Vib_pattern.UserSelect(2); },
         {"+Special_vib_time"},
         {{"Vib_pattern", "2"}}},
        {"vibrate pattern Continuous after Special",
         [](TMain_Page& p) {
             // The typed "7" must survive the greying, which the value comparison checks because
             // Special_vib_time is not among the changed values.
             p.Vib_pattern.UserSelect(2);
             p.Special_vib_time.SetText("7");
         },
         [](TMain_Page& p) { p.Vib_pattern.UserSelect(3); },
         {"-Special_vib_time"},
         {{"Vib_pattern", "3"}}},
        {"alert type T/M",
         none,
         [](TMain_Page& p) { p.Alert_type.UserSelect(4); },
         {"-Vib_pattern"},
         {{"Alert_type", "4"}}},
        {"alert type T only with the Special pattern",
         [](TMain_Page& p) { p.Vib_pattern.UserSelect(2); },
         [](TMain_Page& p) { p.Alert_type.UserSelect(6); },
         {"-Vib_pattern", "-Special_vib_time"},
         {{"Alert_type", "6"}}},
        {"alert type V/M after T/M",
         [](TMain_Page& p) { p.Alert_type.UserSelect(4); },
         [](TMain_Page& p) { p.Alert_type.UserSelect(5); },
         {"+Vib_pattern"},
         {{"Alert_type", "5"}}},
        {"alert type V/M after T only with the Special pattern",
         [](TMain_Page& p) {
             // Alert type T only greys both the pattern and the Special time, so going back to V/M
             // must enable both, in this order.
             p.Vib_pattern.UserSelect(2);
             p.Alert_type.UserSelect(6);
         },
         [](TMain_Page& p) { p.Alert_type.UserSelect(5); },
         {"+Vib_pattern", "+Special_vib_time"},
         {{"Alert_type", "5"}}},
        {"vibrate-pattern rule alone under a greyed pattern",
         [](TMain_Page& p) {
             // Called directly with no change of selection: it enables Special_vib_time from the
             // Special pattern even while Vib_pattern itself stays greyed.
             p.Vib_pattern.UserSelect(2);
             p.Alert_type.UserSelect(6);
         },
         [](TMain_Page& p) { p.Vib_patternChange(); },
         {"+Special_vib_time"},
         {}},
        {"alert-type rule with no type chosen",
         [](TMain_Page& p) { p.Alert_type.UserSelect(6); },
         [](TMain_Page& p) {
             // No type chosen is set by code and the rule called by hand; the expected
             // "+Vib_pattern" shows index -1 enables the pattern.
             p.Alert_type.SetItemIndex(-1);
             p.Alert_typeChange();
         },
         {"+Vib_pattern"},
         {{"Alert_type", "-1"}}},
        {"unread reminder switched off",
         none,
         [](TMain_Page& p) { p.Unread_reminder.UserClick(); },
         {"-Uread_reminder_time"},
         {{"Unread_reminder", "clear"}}},
        {"duplicate-message rejection switched off",
         none,
         [](TMain_Page& p) { p.Dup_msg_rejection_chekbox.UserClick(); },
         {"-Dup_msg_time"},
         {{"Dup_msg_rejection_chekbox", "clear"}}},
        {"out-of-range function switched off",
         none,
         [](TMain_Page& p) { p.Out_range_func_checkbox.UserClick(); },
         {"-In_out_range"},
         {{"Out_range_func_checkbox", "clear"}}},
        {"hand-coding password switched off",
         none,
         [](TMain_Page& p) { p.Hand_code_pss_checkbox.UserClick(); },
         {"-Password"},
         {{"Hand_code_pss_checkbox", "clear"}}},
        {"urgent call to ALL",
         none,
         [](TMain_Page& p) { p.Urgent_call_addr.UserSelect(5); },
         {"+Urgent_call_tone"},
         {{"Urgent_call_addr", "5"}}},
        {"urgent call back to DISABLE",
         [](TMain_Page& p) {
             // The tone picks index 2 before being greyed; it keeps that index, since only
             // Urgent_call_addr is among the changed values.
             p.Urgent_call_addr.UserSelect(5);
             p.Urgent_call_tone.UserSelect(2);
         },
         [](TMain_Page& p) { p.Urgent_call_addr.UserSelect(0); },
         {"-Urgent_call_tone"},
         {{"Urgent_call_addr", "0"}}},
        {"urgent-call address chosen by code, as an image does",
         none,
         [](TMain_Page& p) { p.Urgent_call_addr.SetItemIndex(1); },
         {},
         {{"Urgent_call_addr", "1"}}},
        {"urgent-call rule with no address chosen",
         none,
         [](TMain_Page& p) {
             // As with the alert type, no address chosen enables the tone.
             p.Urgent_call_addr.SetItemIndex(-1);
             p.Urgent_call_addrChange();
         },
         {"+Urgent_call_tone"},
         {{"Urgent_call_addr", "-1"}}},
        {"manual LCD order off while the order is Right",
         [](TMain_Page& p) { p.LcdorderComb.UserSelect(1); },
         [](TMain_Page& p) { p.lcdmannulCB.UserSelect(0); },
         {"-LcdorderComb"},
         {{"lcdmannulCB", "0"}, {"LcdorderComb", "0"}}},
        {"manual LCD order on again",
         [](TMain_Page& p) {
             // Setup leaves LcdorderComb greyed and reset to 0, as the previous case shows;
             // turning manual back on enables it without restoring Right.
             p.LcdorderComb.UserSelect(1);
             p.lcdmannulCB.UserSelect(0);
         },
         [](TMain_Page& p) { p.lcdmannulCB.UserSelect(1); },
         {"+LcdorderComb"},
         {{"lcdmannulCB", "1"}}},
        {"address offset chosen",
         none,
         [](TMain_Page& p) { p.sc_autoinc1.UserSelect(3); },
         {},
         {{"sc_autoinc1", "3"}}},
    };
    // Each case starts from Start(), so one case's setup and action cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        c.setup(*page);
        // Taken after setup and before Watch, so setup changes are part of the baseline.
        const Values before = AllValues();
        Watch();

        c.act(*page);

        EXPECT_EQ(transitions, c.transitions);
        // Starts from the snapshot and overlays only the action's own changes; any other value
        // that moved fails the comparison.
        Values expected = before;
        for (const auto& [name, value] : c.changed)
            expected[name] = value;
        EXPECT_EQ(AllValues(), expected);
        // No handler may have thrown during setup or the action.
        EXPECT_EQ(ui.exceptions, std::vector<std::string>{});
    }
}

// Checks the page right after start-up, with no setup.
TEST_F(EnableRules, AfterStartUpEveryRuleIsAlreadyInStep) {
    std::vector<std::string> greyed;
    for (TControl* control : SettingControls(*page))
        if (!control->Enabled())
            greyed.push_back(control->Name);
    // Exactly these five start greyed, listed in SettingControls order.
    EXPECT_EQ(greyed, (std::vector<std::string>{"PLL_select", "Urgent_call_tone",
                                                "Special_vib_time", "ModelCB", "FirmwareVer"}));

    const Values before = AllValues();
    Watch();
    TMain_Page& p = *page;
    // Every rule handler is called once directly; since start-up already applied them, none may
    // change an enabled state or a value.
    for (auto rule :
         {&TMain_Page::sc_addractv1Click, &TMain_Page::sc_addractv2Click,
          &TMain_Page::sc_addractv3Click, &TMain_Page::sc_addractv4Click,
          &TMain_Page::CanMsg_checkboxClick, &TMain_Page::Date_time_disp_checkboxClick,
          &TMain_Page::Vib_patternChange, &TMain_Page::Alert_typeChange,
          &TMain_Page::Unread_reminderClick, &TMain_Page::Dup_msg_rejection_chekboxClick,
          &TMain_Page::Out_range_func_checkboxClick, &TMain_Page::Hand_code_pss_checkboxClick,
          &TMain_Page::Urgent_call_addrChange, &TMain_Page::lcdmannulCBChange,
          &TMain_Page::sc_autoinc1Change, &TMain_Page::sc_autoinc2Change,
          &TMain_Page::sc_autoinc3Change, &TMain_Page::sc_autoinc4Change})
        (p.*rule)();
    EXPECT_EQ(transitions, std::vector<std::string>{});
    EXPECT_EQ(AllValues(), before);
}

} // namespace
