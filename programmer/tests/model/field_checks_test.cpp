/*
 * Exercises the checks that the main page runs on its digit and number fields. These are the
 * address range check that writes a row's frame digit, zero-filling when a field is left, the
 * search for equal addresses, the limits on vibrate time and message count, conversion errors,
 * per-field key filters and combo boxes that take no keys. Each test drives the page through the
 * fixture's page object, as a user or as code would. It then compares field texts, the focused
 * control, the ui beep counter, the ui exception list and only the log lines written after SetUp.
 * Table-driven tests call Start() before each case and zero ui.beeps so that every case counts its
 * own beeps.
 */
#include "exception.h"
#include "main_page_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace model;

using form::TControl;
using form::TEdit;

namespace {

// Tail of the line logged when an address is refused; RangeLine puts "Address [" and the row
// number in front of it.
const char* const range_line =
    "] range out, should be within 8-2007663; 2007672-2045055; 2045064-2097143";

// For row 2 this returns "Address [2" followed by range_line, the exact line the page logs for
// that row.
std::string RangeLine(int row) {
    return "Address [" + std::to_string(row) + range_line;
}

// Fixture that adds row access by 1-based number, simulated focus moves and typing, and a view of
// the log that leaves out lines written while the window started.
class FieldChecks : public MainPageFixture {
public:
    using MainPageFixture::page;

    // Rows are numbered from 1 as in the window, but AddressRows() is indexed from 0, so
    // Address(1) is element 0; row 0 or a row past the end indexes outside the vector.
    TEdit& Address(int row) { return *page->AddressRows()[row - 1].address; }
    TEdit& Frame(int row) { return *page->AddressRows()[row - 1].frame; }

    // Walks from the control up through Parent() and activates every tab sheet on the way, so a
    // control on a nested sheet ends up visible. Focusing a control on a hidden page is an error,
    // as AddressFocusOnAHiddenPageOrGreyedRowIsAnError shows.
    void ShowPageOf(TControl& control) {
        for (TControl* c = &control; c; c = c->Parent())
            if (auto* sheet = dynamic_cast<form::TTabSheet*>(c))
                page->PageControl1.SetActivePage(sheet);
    }

    // The user puts the caret in the field and then moves on with the Tab key.
    void Leave(TControl& field) {
        // The page must be shown first, or SetFocus on the field fails.
        ShowPageOf(field);
        field.SetFocus();
        // Moving the focus away to the page control is what makes the field run its exit handling.
        page->PageControl1.SetFocus();
    }

    // Selects the whole text so the first key replaces it. Each key then goes through
    // UserKeyPress, so the key filter and the change handler run exactly as for typing.
    void TypeOver(TEdit& field, const std::string& keys) {
        field.SetFocus();
        field.SetSelStart(0);
        field.SetSelLength(static_cast<int>(field.Text().size()));
        for (char key : keys)
            field.UserKeyPress(key);
    }

    // Log lines added since the window started.
    std::vector<std::string> NewLines() const { return {log().begin() + start_lines, log().end()}; }

    // start_lines is taken after the base SetUp, so NewLines leaves out whatever the window logged
    // while it started.
    void SetUp() override {
        MainPageFixture::SetUp();
        start_lines = log().size();
    }

    std::size_t start_lines = 0;
};

// An address set by code is checked at once. An accepted one writes the frame digit and leaves the
// focus where it was. A refused one keeps the frame text, beeps once, logs its row's line and puts
// the focus in the address field. In every row of the table the expected frame digit equals the
// address modulo 8, e.g. 2007663 = 8 × 250957 + 7 gives "7".
TEST_F(FieldChecks, AddressRangeBoundsGiveTheFrameDigitOrAreRefusedWithBeepLineAndFocus) {
    // One address text set on one row, with what the frame field, the beep counter, the log and
    // the focus must show afterwards.
    struct Case {
        const char* text;
        int row;
        const char* frame; // "x": the frame field keeps its text
        bool refused;      // with a beep, the row's line and the focus in the field
    };
    // Each inclusive bound from range_line is paired with its neighbour just outside, e.g. 2007663
    // is accepted and 2007664 refused. In the eight-digit rows "02004001" still gives frame "1",
    // while "20971440" leaves frame "x" with no beep and no line.
    const Case cases[] = {
        {"0000008", 1, "0", false},
        {"2007663", 2, "7", false},
        {"2007672", 3, "0", false},
        {"2045055", 4, "7", false},
        {"2045064", 1, "0", false},
        {"2097143", 2, "7", false},
        {"2004001", 3, "1", false},
        {"0000007", 3, "x", true},
        {"2007664", 4, "x", true},
        {"2007671", 1, "x", true},
        {"2045056", 2, "x", true},
        {"2045063", 3, "x", true},
        {"2097144", 4, "x", true},
        {"9999999", 3, "x", true},
        // Longer texts come only from code: checked, but never reported.
        {"02004001", 1, "1", false},
        {"20971440", 2, "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Start();
        ui.beeps = 0;
        // "x" is a marker: if it survives, the check wrote no frame digit.
        Frame(c.row).SetText("x");
        // Starting from Hello_msg makes the focus tell the two outcomes apart, since only a
        // refusal moves it to the address field.
        page->Hello_msg.SetFocus();

        Address(c.row).SetText(c.text);

        EXPECT_EQ(Address(c.row).Text(), c.text);
        EXPECT_EQ(Frame(c.row).Text(), c.frame);
        EXPECT_EQ(ui.beeps, c.refused ? 1 : 0);
        EXPECT_EQ(NewLines(), c.refused ? std::vector<std::string>{RangeLine(c.row)}
                                        : std::vector<std::string>{});
        // The cast gives both branches of the conditional the type TControl*.
        EXPECT_EQ(page->ActiveControl(),
                  c.refused ? static_cast<TControl*>(&Address(c.row)) : &page->Hello_msg);
        EXPECT_EQ(ui.exceptions, std::vector<std::string>{});
    }
}

// While an address is typed, nothing happens until the seventh digit. "200400" leaves the frame at
// "x", and the seventh key '1' makes "2004001", whose frame digit is "1". Typing "0000000" over it
// is then refused: one beep, row 1's line, and the frame keeps "1".
TEST_F(FieldChecks, TypedAddressIsCheckedOnlyAtItsSeventhDigit) {
    page->sc_framno1.SetText("x");
    TypeOver(page->sc_address1, "200400");
    EXPECT_EQ(page->sc_address1.Text(), "200400");
    EXPECT_EQ(page->sc_framno1.Text(), "x");

    page->sc_address1.UserKeyPress('1');
    EXPECT_EQ(page->sc_framno1.Text(), "1");

    TypeOver(page->sc_address1, "0000000");
    EXPECT_EQ(NewLines(), std::vector<std::string>{RangeLine(1)});
    EXPECT_EQ(page->sc_framno1.Text(), "1");
    EXPECT_EQ(ui.beeps, 1);
}

// Leaving an address pads it on the left with zeros to seven digits and checks the padded text.
// "12345" becomes "0012345", which is in range, and its frame digit is 12345 mod 8 = 1. "5" and ""
// become texts below 8 and are refused, with focus kept in the field; a full seven-digit text is
// left without writing a frame digit.
TEST_F(FieldChecks, LeavingAnAddressFillsItWithZerosAndChecksTheFilledText) {
    struct Case {
        const char* text;
        const char* filled;
        const char* frame;
        bool refused;
    };
    const Case cases[] = {
        {"12345", "0012345", "1", false},
        {"5", "0000005", "x", true},
        {"", "0000000", "x", true},
        // A full address is not checked again on the way out.
        {"2004008", "2004008", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Start();
        ui.beeps = 0;
        page->sc_address2.SetText(c.text);
        page->sc_framno2.SetText("x");

        // Leave moves the focus to PageControl1, so that is where the focus stays when nothing is
        // refused.
        Leave(page->sc_address2);

        EXPECT_EQ(page->sc_address2.Text(), c.filled);
        EXPECT_EQ(page->sc_framno2.Text(), c.frame);
        EXPECT_EQ(ui.beeps, c.refused ? 1 : 0);
        EXPECT_EQ(NewLines(),
                  c.refused ? std::vector<std::string>{RangeLine(2)} : std::vector<std::string>{});
        EXPECT_EQ(page->ActiveControl(),
                  c.refused ? static_cast<TControl*>(&page->sc_address2) : &page->PageControl1);
    }
}

// An address equal to another row's holds the focus in the field on exit, with no beep and no log
// line. This happens whether the other row comes earlier or later and even when that row is
// disabled.
TEST_F(FieldChecks, LeavingAnAddressEqualToAnotherRowKeepsTheFocusSilently) {
    struct Case {
        const char* what;
        int left;
        int equal_to;
        bool disable_other_row;
    };
    const Case cases[] = {
        {"equal to an enabled row", 2, 1, false},
        {"equal to a disabled row", 4, 3, true},
        {"equal to a later row", 1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        ui.beeps = 0;
        // Row 3 is greyed by a user click on its enable box before row 4 is made equal to it.
        if (c.disable_other_row)
            page->sc_addractv3.UserClick();
        Address(c.left).SetText(Address(c.equal_to).Text());

        Leave(Address(c.left));

        EXPECT_EQ(page->ActiveControl(), &Address(c.left));
        EXPECT_EQ(ui.beeps, 0);
        EXPECT_EQ(NewLines(), std::vector<std::string>{});
    }
    // With the rows as Start() leaves them, leaving row 2 moves the focus on, so in that state no
    // two rows are equal.
    Start();
    Leave(page->sc_address2);
    EXPECT_EQ(page->ActiveControl(), &page->PageControl1);
}

// check_address_diff is false for the starting rows and true for each of the six pairs among four
// rows, whichever row holds the copy.
TEST_F(FieldChecks, EqualAddressesAreFoundInEveryPair) {
    EXPECT_FALSE(page->check_address_diff());
    for (int first = 1; first <= 4; ++first)
        for (int second = first + 1; second <= 4; ++second) {
            SCOPED_TRACE(std::to_string(first) + " and " + std::to_string(second));
            Start();
            Address(second).SetText(Address(first).Text());
            EXPECT_TRUE(page->check_address_diff());
        }
}

// Focusing a field on a hidden page or in a greyed row fails with EInvalidOperation. When the
// change comes from SetText, the handler still logs the range line and the error only lands in
// ui.exceptions. When the handler is called directly, the exception reaches the caller.
TEST_F(FieldChecks, AddressFocusOnAHiddenPageOrGreyedRowIsAnError) {
    const std::string cannot_focus = "Cannot focus a disabled or invisible window";
    // TabSheet3 is shown, so row 1's address field is on a hidden page when the refusal tries to
    // focus it.
    page->PageControl1.SetActivePage(&page->TabSheet3);

    // A text set by code: the error is shown and the code goes on.
    page->sc_address1.SetText("0000005");
    EXPECT_EQ(ui.exceptions, std::vector<std::string>{cannot_focus});
    EXPECT_EQ(NewLines(), std::vector<std::string>{RangeLine(1)});
    // Called directly, as the commands do, the error reaches the caller.
    EXPECT_THROW(page->sc_address1Change(), form::EInvalidOperation);

    // Second half: the page is visible again but row 2 is greyed, and giving it row 3's address
    // makes the exit handler try to keep the focus in a disabled field.
    page->PageControl1.SetActivePage(&page->TabSheet1);
    page->sc_addractv2.UserClick();
    page->sc_address2.SetText(page->sc_address3.Text());
    EXPECT_THROW(page->sc_address2Exit(), form::EInvalidOperation);
}

// Leaving a serial number pads it to eight digits and leaving a password pads it to four. In the
// last case the password is padded when the vibrate time field is left, not the password itself.
// The vibrate time keeps "5" and no case beeps.
TEST_F(FieldChecks, SerialNumberAndPasswordAreFilledWithLeadingZeros) {
    struct Case {
        const char* what;
        // Member pointers let one table name the field to fill (field) and the field whose exit is
        // simulated (left) on whichever page object the fixture holds.
        TEdit TMain_Page::*field;
        const char* text;
        TEdit TMain_Page::*left;
        const char* filled;
    };
    const Case cases[] = {
        {"six-digit serial", &TMain_Page::Serial_no, "123456", &TMain_Page::Serial_no, "00123456"},
        {"full serial", &TMain_Page::Serial_no, "12345678", &TMain_Page::Serial_no, "12345678"},
        {"empty serial", &TMain_Page::Serial_no, "", &TMain_Page::Serial_no, "00000000"},
        {"one-digit password", &TMain_Page::Password, "5", &TMain_Page::Password, "0005"},
        {"full password", &TMain_Page::Password, "7316", &TMain_Page::Password, "7316"},
        {"password filled on leaving the vibrate time", &TMain_Page::Password, "7",
         &TMain_Page::Special_vib_time, "0007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        // Entry 2 is picked with a user action so that the vibrate time field is enabled and can
        // take the focus in Leave.
        page->Vib_pattern.UserSelect(2); // "Special" lets the vibrate time take the focus
        (*page.*c.field).SetText(c.text);
        page->Special_vib_time.SetText("5");

        Leave(*page.*c.left);

        EXPECT_EQ((*page.*c.field).Text(), c.filled);
        EXPECT_EQ(page->Special_vib_time.Text(), "5");
        EXPECT_EQ(ui.beeps, 0);
    }
}

// Values over a limit are reset to the limit with one beep and one log line: vibrate time and
// message count stop at 12, and a message count of 0 on leaving becomes 1. On leaving, only the
// count's low byte is checked. -256 has low byte 0 and becomes "1"; -1 has low byte 255, over 12,
// and becomes "12"; -244 has low byte 12 and is kept as "-244".
TEST_F(FieldChecks, NumberLimitsResetTheTextWithOneBeepAndLine) {
    const std::string vib_line = "The Special vibrate time value range out,the max is 12 seconds ";
    const std::string max_line = "The number of message value range out,the max is 12  ";
    const std::string count_line = "The number of message value range out ";
    struct Case {
        const char* what;
        std::function<void(FieldChecks&)> act;
        TEdit TMain_Page::*field;
        const char* text;
        std::vector<std::string> lines;
    };
    // Makes a case action that sets the text by code, so the change handler runs without any
    // typing.
    auto set = [](TEdit TMain_Page::*field, const char* text) {
        return [=](FieldChecks& f) {
            (*f.page.*field).SetText(text);
        };
    };
    // Makes a case action that sets the message count and then leaves the field, so the exit check
    // runs after the change check.
    auto leave_with = [](const char* text) {
        return [=](FieldChecks& f) {
            f.page->Num_message.SetText(text);
            f.Leave(f.page->Num_message);
        };
    };
    const auto vib = &TMain_Page::Special_vib_time;
    const auto count = &TMain_Page::Num_message;
    const Case cases[] = {
        {"vibrate time typed to 13",
         [](FieldChecks& f) { f.TypeOver(f.page->Special_vib_time, "13"); },
         vib,
         "12",
         {vib_line}},
        {"vibrate time 15 from code", set(vib, "15"), vib, "12", {vib_line}},
        {"vibrate time 0", set(vib, "0"), vib, "0", {}},
        {"vibrate time 12", set(vib, "12"), vib, "12", {}},
        {"messages typed to 15",
         [](FieldChecks& f) {
             // The message count sits on TabSheet3, which has to be shown before TypeOver can
             // focus the field.
             f.page->PageControl1.SetActivePage(&f.page->TabSheet3);
             f.TypeOver(f.page->Num_message, "15");
         },
         count,
         "12",
         {max_line}},
        {"messages 40 from code", set(count, "40"), count, "12", {max_line}},
        {"messages 12", set(count, "12"), count, "12", {}},
        {"messages 0 while typing", set(count, "0"), count, "0", {}},
        {"messages 0 on leaving", leave_with("0"), count, "1", {count_line}},
        {"messages 7 on leaving", leave_with("7"), count, "7", {}},
        // Only the low byte counts on leaving; code can set such texts, the keys cannot.
        {"messages -256 on leaving", leave_with("-256"), count, "1", {count_line}},
        {"messages -1 on leaving", leave_with("-1"), count, "12", {count_line}},
        {"messages -244 on leaving", leave_with("-244"), count, "-244", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        ui.beeps = 0;
        // Every case starts from the same state: "Special" chosen, and both number fields holding
        // 5, which is inside its limit.
        page->Vib_pattern.UserSelect(2);
        page->Special_vib_time.SetText("5");
        page->Num_message.SetText("5");

        c.act(*this);

        EXPECT_EQ((*page.*c.field).Text(), c.text);
        EXPECT_EQ(NewLines(), c.lines);
        // One beep goes with each logged line, so the expected beep count is the number of
        // expected lines.
        EXPECT_EQ(ui.beeps, static_cast<int>(c.lines.size()));
        EXPECT_EQ(ui.exceptions, std::vector<std::string>{});
    }
}

// A number field with no number raises a conversion error that the ui records but that changes
// nothing else. An emptied message count reports once on the change and once more on leaving, and
// its text stays empty. An emptied vibrate time and the address "20O4001" each report too, with no
// beep, and check_address_diff then throws because row 1 does not convert.
TEST_F(FieldChecks, NumberFieldsThatHoldNoNumberReportTheConversionError) {
    const std::string empty_error = "'' is not a valid integer value";
    page->PageControl1.SetActivePage(&page->TabSheet3);
    page->Num_message.SetFocus();
    page->Num_message.UserSetText("");
    EXPECT_EQ(ui.exceptions, std::vector<std::string>{empty_error});
    page->PageControl1.SetFocus();
    EXPECT_EQ(ui.exceptions, (std::vector<std::string>{empty_error, empty_error}));
    EXPECT_EQ(page->Num_message.Text(), "");

    ui.exceptions.clear();
    page->Vib_pattern.UserSelect(2);
    page->Special_vib_time.UserSetText("");
    page->sc_address1.SetText("20O4001");
    EXPECT_EQ(ui.exceptions,
              (std::vector<std::string>{empty_error, "'20O4001' is not a valid integer value"}));
    EXPECT_EQ(page->sc_address1.Text(), "20O4001");
    EXPECT_EQ(page->sc_framno1.Text(), "0");
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_THROW(page->check_address_diff(), form::EConvertError);
}

// The filters as the fields' key-press events run them.
TEST_F(FieldChecks, DigitFieldsTakeTheirKeys) {
    struct Case {
        const char* what;
        std::vector<TEdit TMain_Page::*> fields;
        char key;
        bool passes;
        bool beeps;
    };
    const std::vector<TEdit TMain_Page::*> addresses = {
        &TMain_Page::sc_address1, &TMain_Page::sc_address2, &TMain_Page::sc_address3,
        &TMain_Page::sc_address4, &TMain_Page::E512bs1,     &TMain_Page::E512bs3,
        &TMain_Page::E1200bs1,    &TMain_Page::E1200bs3,    &TMain_Page::E2400bs1,
        &TMain_Page::E2400bs3};
    const std::vector<TEdit TMain_Page::*> numbers = {
        &TMain_Page::sc_framno1,  &TMain_Page::sc_framno2, &TMain_Page::sc_framno3,
        &TMain_Page::sc_framno4,  &TMain_Page::Serial_no,  &TMain_Page::Special_vib_time,
        &TMain_Page::Num_message, &TMain_Page::Password};
    const Case cases[] = {
        {"digit in an address field", addresses, '7', true, false},
        {"zero in an address field", addresses, '0', true, false},
        {"letter in an address field", addresses, 'a', false, true},
        {"backspace in an address field", addresses, '\b', true, false},
        {"enter in an address field", addresses, '\r', false, true},
        {"high character in an address field", addresses, '\xE9', false, true},
        {"digit in a number field", numbers, '9', true, false},
        {"letter in a number field", numbers, 'a', false, false},
        {"backspace in a number field", numbers, '\b', false, false},
        {"blank in a number field", numbers, ' ', false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto field : c.fields) {
            SCOPED_TRACE((*page.*field).Name);
            ui.beeps = 0;
            // A copy is passed because the handler may overwrite it, and c.key is needed for the
            // comparison.
            char key = c.key;
            (*page.*field).OnKeyPress(key);
            EXPECT_EQ(key, c.passes ? c.key : '\0');
            EXPECT_EQ(ui.beeps, c.beeps ? 1 : 0);
        }
    }
}

// In an address field, backspace removes the character before the caret ("2004" becomes "200") and
// 'x' is refused with one beep. In the serial number, backspace at the end and 'x' are both
// dropped without a beep, so the text stays "12345678" and the beep count stays 1.
TEST_F(FieldChecks, BackspaceShortensAnAddressButNotANumberField) {
    TypeOver(page->sc_address1, "2004");
    page->sc_address1.UserKeyPress('\b');
    page->sc_address1.UserKeyPress('x');
    EXPECT_EQ(page->sc_address1.Text(), "200");
    EXPECT_EQ(ui.beeps, 1);

    page->Serial_no.SetFocus();
    page->Serial_no.SetSelStart(8);
    page->Serial_no.UserKeyPress('\b');
    page->Serial_no.UserKeyPress('x');
    EXPECT_EQ(page->Serial_no.Text(), "12345678");
    EXPECT_EQ(ui.beeps, 1);
}

// UserKeyDown and UserKeyPress return whether the key reached the box. Every listed box filters
// all three keys, while FirmwareVer lets them through. In both cases the chosen entry must not
// change and nothing beeps.
TEST_F(FieldChecks, NoKeyChangesAComboBoxChoice) {
    auto check = [&](form::TComboBox& box, bool filtered) {
        SCOPED_TRACE(box.Name);
        const int index = box.ItemIndex();
        EXPECT_EQ(box.UserKeyDown(0x28), !filtered); // down arrow
        EXPECT_EQ(box.UserKeyDown('A'), !filtered);
        EXPECT_EQ(box.UserKeyPress('1'), !filtered);
        EXPECT_EQ(box.ItemIndex(), index);
    };
    TMain_Page& p = *page;
    for (form::TComboBox* box :
         {&p.sc_autoinc1,      &p.sc_autoinc2,         &p.sc_autoinc3,      &p.sc_autoinc4,
          &p.PLL_select,       &p.Baud_rate,           &p.Frequency_step,   &p.Date_polarity,
          &p.Alert_duration,   &p.Alert_type,          &p.Urgent_call_tone, &p.Select_tone,
          &p.Urgent_call_addr, &p.Alert_reset,         &p.Char_set,         &p.Date_format,
          &p.Time_format,      &p.Vib_pattern,         &p.ModelCB,          &p.CannedMsg_command,
          &p.Dup_msg_time,     &p.Uread_reminder_time, &p.Repeat_msg_tone,  &p.Message_order,
          &p.Outrange_time,    &p.In_out_range,        &p.LowbattComb,      &p.LcdorderComb,
          &p.lcdmannulCB})
        check(*box, true);
    check(p.FirmwareVer, false);
    EXPECT_EQ(ui.beeps, 0);
}

} // namespace
