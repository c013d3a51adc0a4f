/*
 * Checks how parse_image turns the bytes of pager_image into the settings window's controls. Each
 * test starts a window, builds its image, changes some bytes, parses them back and then checks the
 * controls, the log and the exceptions caught in ui.exceptions. Some rows show that several codes
 * share one list entry and that a code with no entry leaves the list at -1. Other tests show which
 * bad nibbles stop the parse and which are only reported. The last tests check that a build, a
 * parse and a second build give the same bytes.
 */
#include "build_image.h"
#include "exception.h"
#include "parse_image.h"
#include "pll_chip.h"
#include "programmer_state.h"
#include "setting_controls.h"
#include "settings_window_fixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace image;
using namespace model;

namespace {

using ImageChange = std::function<void(PagerImage&)>;
using WindowCheck = std::function<void(TMain_Page&)>;

// Builds its own image from a freshly started window rather than from a window the test has
// changed, so every row sees the same start-up bytes apart from its own change.
class ImageParse : public SettingsWindow {
protected:
    // The image of the start-up window, changed as the test says, then parsed into a window
    // whose lists hold other choices than those of the image.
    void ParseChanged(const ImageChange& change) {
        // Start resets the window and the image, and build_image fills pager_image from the
        // start-up controls; the change is applied afterwards so it touches only the bytes.
        Start();
        build_image(*page);
        change(pager_image);
        // These indices are set after the build, so they are not in the image; a list the parse
        // leaves alone keeps them and a missed decode shows up.
        page->Alert_reset.SetItemIndex(2);
        page->Alert_duration.SetItemIndex(2);
        page->CannedMsg_command.SetItemIndex(1);
        // parse_image reads only pager_image; the window is the one the build came from, with the
        // three lists moved.
        parse_image(*page);
    }
};

// One table entry: a label for SCOPED_TRACE, a change to the image bytes and the check run on the
// window after the parse.
struct ParseRow {
    const char* what;
    ImageChange change;
    WindowCheck check;
};

// Keeps the low nibble and puts value into the high one; with 0x3A and value 6 the byte becomes
// 0x6A.
void SetHighNibble(PagerImage& image, int at, int value) {
    image[at] = static_cast<std::uint8_t>((image[at] & 0x0F) | value << 4);
}

// Keeps the high nibble; value must be 0 to 15, or it ORs into the high nibble too. With 0x3A and
// value 4 the byte becomes 0x34.
void SetLowNibble(PagerImage& image, int at, int value) {
    image[at] = static_cast<std::uint8_t>((image[at] & 0xF0) | value);
}

// The step code in 0x46 bits 2 and 6.
void SetStepCode(PagerImage& image, int code) {
    // Clears both bits first, then moves code bit 0 to bit 2 and code bit 1 to bit 6; code 3 sets
    // 0x44 and code 1 only 0x04.
    image[0x46] =
        static_cast<std::uint8_t>((image[0x46] & ~0x44) | (code & 1) << 2 | (code & 2) << 5);
}

// The check compares the list's ItemIndex, where -1 means the parse selected no entry.
ParseRow ListRow(const char* what, ImageChange change, form::TComboBox TMain_Page::*list,
                 int index) {
    // The member pointer and the index are captured by value, because the row outlives this call.
    return {what, std::move(change), [list, index](TMain_Page& w) {
                EXPECT_EQ((w.*list).ItemIndex(), index);
            }};
}

// Several codes share one entry here: durations 0x1F and 0x20 both give entry 6, and 0x00 and 0x05
// both give 2. Alert types 11 and 15, like other codes with no entry, leave the list at -1.
TEST_F(ImageParse, DecodesEveryCodeAsTheListsHoldThem) {
    using W = TMain_Page;
    // Each row changes only the bytes it names; all others keep the start-up values.
    const ParseRow rows[] = {
        ListRow(
            "duration 0x1F", [](PagerImage& i) { i[0x2D] = 0x1F; }, &W::Alert_duration, 6),
        ListRow(
            "duration 0x20", [](PagerImage& i) { i[0x2D] = 0x20; }, &W::Alert_duration, 6),
        ListRow(
            "duration 0x40", [](PagerImage& i) { i[0x2D] = 0x40; }, &W::Alert_duration, 7),
        ListRow(
            "duration 0x00", [](PagerImage& i) { i[0x2D] = 0x00; }, &W::Alert_duration, 2),
        ListRow(
            "duration 0x05", [](PagerImage& i) { i[0x2D] = 0x05; }, &W::Alert_duration, 2),
        ListRow(
            "alert type 6", [](PagerImage& i) { SetHighNibble(i, 0x28, 6); }, &W::Alert_type, 4),
        ListRow(
            "alert type 7", [](PagerImage& i) { SetHighNibble(i, 0x28, 7); }, &W::Alert_type, 5),
        ListRow(
            "alert type 8", [](PagerImage& i) { SetHighNibble(i, 0x28, 8); }, &W::Alert_type, 6),
        ListRow(
            "alert type 10", [](PagerImage& i) { SetHighNibble(i, 0x28, 10); }, &W::Alert_type, 8),
        ListRow(
            "alert type 11", [](PagerImage& i) { SetHighNibble(i, 0x28, 11); }, &W::Alert_type, -1),
        ListRow(
            "alert type 15", [](PagerImage& i) { SetHighNibble(i, 0x28, 15); }, &W::Alert_type, -1),
        ListRow(
            "alert reset 4", [](PagerImage& i) { SetLowNibble(i, 0x28, 4); }, &W::Alert_reset, 3),
        ListRow(
            "alert reset F", [](PagerImage& i) { SetLowNibble(i, 0x28, 15); }, &W::Alert_reset, 5),
        ListRow(
            "alert reset 3", [](PagerImage& i) { SetLowNibble(i, 0x28, 3); }, &W::Alert_reset, 2),
        ListRow(
            "urgent 0x57 address", [](PagerImage& i) { i[0x2F] = 0x57; }, &W::Urgent_call_addr, 5),
        ListRow(
            "urgent 0x57 tone", [](PagerImage& i) { i[0x2F] = 0x57; }, &W::Urgent_call_tone, 5),
        ListRow(
            "urgent address 6", [](PagerImage& i) { i[0x2F] = 0x86; }, &W::Urgent_call_addr, -1),
        ListRow(
            "urgent tone 8", [](PagerImage& i) { i[0x2F] = 0x86; }, &W::Urgent_call_tone, -1),
        ListRow(
            "vibrate pattern 4", [](PagerImage& i) { SetLowNibble(i, 0x2C, 4); }, &W::Vib_pattern,
            -1),
        ListRow(
            "dup time 0", [](PagerImage& i) { i[0x36] = 0; }, &W::Dup_msg_time, -1),
        ListRow(
            "dup time 6", [](PagerImage& i) { i[0x36] = 6; }, &W::Dup_msg_time, 5),
        ListRow(
            "outrange time 0", [](PagerImage& i) { i[0x37] = 0; }, &W::Outrange_time, -1),
        ListRow(
            "outrange time 15", [](PagerImage& i) { i[0x37] = 15; }, &W::Outrange_time, 14),
        ListRow(
            "baud code 0", [](PagerImage& i) { i[0x45] &= 0xCF; }, &W::Baud_rate, -1),
        ListRow(
            "baud code 1", [](PagerImage& i) { i[0x45] &= 0xDF; }, &W::Baud_rate, 0),
        ListRow(
            "canned command 0xEE", [](PagerImage& i) { i[0x48] = 0xEE; }, &W::CannedMsg_command, 2),
        ListRow(
            "canned command 0xDD", [](PagerImage& i) { i[0x48] = 0xDD; }, &W::CannedMsg_command, 0),
        ListRow(
            "canned command 0x12", [](PagerImage& i) { i[0x48] = 0x12; }, &W::CannedMsg_command, 1),
        ListRow(
            "firmware 0x37", [](PagerImage& i) { i[0x2B] = 0x37; }, &W::FirmwareVer, 1),
        ListRow(
            "R1 step code 0", [](PagerImage& i) { SetStepCode(i, 0); }, &W::Frequency_step, -1),
        ListRow(
            "R1 step code 1", [](PagerImage& i) { SetStepCode(i, 1); }, &W::Frequency_step, -1),
        ListRow(
            "R1 step code 3", [](PagerImage& i) { SetStepCode(i, 3); }, &W::Frequency_step, 1),
        ListRow(
            "R2 step code 3",
            [](PagerImage& i) {
                // With the firmware byte at 1 the same step code 3 selects entry 3 instead of
                // entry 1, so the step list follows the firmware byte.
                i[0x2B] = 1;
                SetStepCode(i, 3);
            },
            &W::Frequency_step, 3),
        {"PLL chip code 2", [](PagerImage& i) { i[0x46] |= 0x80; },
         [](W& w) {
             // Chip code 2 is kept by the model even though PLL_select has no entry for it.
             EXPECT_EQ(pll_chip_code(w), 2);
             EXPECT_EQ(w.PLL_select.ItemIndex(), -1);
         }},
        {"PLL chip code 0", [](PagerImage& i) { i[0x47] &= ~0x04; },
         [](W& w) {
             // Clearing bit 2 of 0x47 gives chip code 0, which the list shows as entry 0.
             EXPECT_EQ(w.PLL_select.ItemIndex(), 0);
         }},
        {"per-baud values without leading zeros", [](PagerImage&) {},
         [](W& w) {
             // At start-up E512bs3 shows "09"; after a parse the same value reads "9", because the
             // parse writes the numbers without leading zeros.
             EXPECT_EQ(w.E512bs1.Text(), "3");
             EXPECT_EQ(w.E512bs3.Text(), "9");
             EXPECT_EQ(w.E2400bs3.Text(), "31");
         }},
        {"serial byte 0x0A", [](PagerImage& i) { i[0x03] = 0x0A; },
         [](W& w) {
             // A serial nibble above 9 turns into ':' in the text, and unlike an address nibble it
             // raises no exception.
             EXPECT_EQ(w.Serial_no.Text(), "123:5678");
         }},
        {"enable nibble 2", [](PagerImage& i) { SetLowNibble(i, 0x0F, 2); },
         [](W& w) {
             EXPECT_FALSE(w.sc_addractv2.Checked());
             // The parse sets the box as a click would, so the row's address greys at once.
             EXPECT_FALSE(w.sc_address2.Enabled()); // its enable rule ran
         }},
        {"address nibbles", [](PagerImage& i) { i[0x08] = 0x00, i[0x09] = 0x00, i[0x0A] = 0x01; },
         [](W& w) {
             // Address 10 comes out as seven digits, and the frame number, worked out by the
             // change rule, reads 2.
             EXPECT_EQ(w.sc_address1.Text(), "0000010");
             EXPECT_EQ(w.sc_framno1.Text(), "2"); // its change rule ran
         }},
        {"password", [](PagerImage& i) { i[0x3C] = 0x01, i[0x3D] = 0x23; },
         [](W& w) {
             // Each byte gives two digits, so 0x01 0x23 reads "0123" with its leading zero kept.
             EXPECT_EQ(w.Password.Text(), "0123");
         }},
        {"hand-coding password off", [](PagerImage& i) { i[0x46] &= ~0x08; },
         [](W& w) {
             // Clearing bit 3 of 0x46 clears the box, and the box's rule greys the password field.
             EXPECT_FALSE(w.Hand_code_pss_checkbox.Checked());
             EXPECT_FALSE(w.Password.Enabled());
         }},
        {"canned messages off", [](PagerImage& i) { i[0x51] &= ~0x01; },
         [](W& w) {
             // With bit 0 of 0x51 cleared even the last canned message field is greyed.
             EXPECT_FALSE(w.CanMsg_checkbox.Checked());
             EXPECT_FALSE(w.N_canned_msg20.Enabled());
         }},
        {"other model", [](PagerImage& i) { i[0x50] |= 0x20; },
         [](W& w) {
             // The model bit picks entry 1 of ModelCB but leaves model_variant at 0.
             EXPECT_EQ(w.ModelCB.ItemIndex(), 1);
             EXPECT_EQ(model_variant, 0);
         }},
        {"frequency", [](PagerImage&) {},
         [](W& w) {
             // The start-up image's frequency is shown with five decimals.
             EXPECT_EQ(w.Frequency.Text(), "138.97500");
         }},
        {"message characters", [](PagerImage& i) { i[0x76] = 0x0A, i[0x77] = 0xCF; },
         [](W& w) {
             EXPECT_EQ(w.N_canned_msg1.Text(), ";");
         }},
        {"tone-only message filled with blanks", [](PagerImage&) {},
         [](W& w) {
             // The tone-only text is padded with blanks to 12 characters.
             EXPECT_EQ(w.T_only_msg1.Text(), "TONE ONLY A ");
         }}};
    // ParseChanged starts afresh, so no row sees the changes of an earlier row.
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.what);
        ParseChanged(row.change);
        row.check(*page);
        // None of these codes may cause an exception, even the codes that have no list entry.
        EXPECT_TRUE(ui.exceptions.empty());
    }
}

// Both fields show the value the field checks cut them to, 12, and each check adds its own log
// line, the vibrate time line first.
TEST_F(ImageParse, NumbersAboveTheirLimitAreReportedByTheFieldChecks) {
    ParseChanged([](PagerImage& i) {
        i[0x4F] = 40;
        i[0x2C] = 0xF0;
    });
    EXPECT_EQ(page->Num_message.Text(), "12");
    EXPECT_EQ(page->Special_vib_time.Text(), "12");
    // Only the last two lines are compared, because the start-up lines come before them.
    const Lines tail(log().end() - 2, log().end());
    EXPECT_EQ(tail, (Lines{"The Special vibrate time value range out,the max is 12 seconds ",
                           "The number of message value range out,the max is 12  "}));
}

// 138.95500 is not on the grid of the first step entry, so the parse moves it to 138.95625, while
// the list still shows 5kHz.
TEST_F(ImageParse, AFrequencyOffTheFirstEntrysGridMovesOntoIt) {
    ParseChanged([](PagerImage& i) {
        // The four bytes hold the digits 1389 and 5500, read as 138.95500.
        i[0x38] = 0x13, i[0x39] = 0x89, i[0x3A] = 0x55, i[0x3B] = 0x00;
        SetStepCode(i, 3);
    });
    EXPECT_EQ(page->Frequency.Text(), "138.95625");
    EXPECT_EQ(page->Frequency_step.Text(), "5kHz");
}

// Step codes 0 and 1 have no entry on the R1 list, yet each build writes the same code again,
// after a second parse as well.
TEST_F(ImageParse, AStepWithoutAnEntryIsStoredAgainByTheNextBuild) {
    for (int code : {0, 1}) {
        ParseChanged([code](PagerImage& i) { SetStepCode(i, code); });
        EXPECT_EQ(page->Frequency_step.ItemIndex(), -1);
        build_image(*page);
        // Reverses SetStepCode: bit 2 gives code bit 0 and bit 6 gives code bit 1.
        EXPECT_EQ((pager_image[0x46] >> 2 & 1) | (pager_image[0x46] >> 5 & 2), code);
        parse_image(*page);
        build_image(*page);
        EXPECT_EQ((pager_image[0x46] >> 2 & 1) | (pager_image[0x46] >> 5 & 2), code);
    }
    // Code 1 stands for 10 kHz, and the frequency went onto that grid.
    EXPECT_EQ(page->Frequency.Text(), "138.97000");
}

// The window gets values unlike the start-up ones before the build. Once the parse stops, each
// field shows whether its step ran: parsed values or start-up values.
TEST_F(ImageParse, AFrequencyNibbleThatIsNoDigitEndsTheParseWithTheConversionError) {
    page->Serial_no.SetText("87654321");
    page->Password.SetText("1234");
    page->Hello_msg.SetText("GOOD DAY");
    build_image(*page);
    PagerImage image = pager_image;
    // The low nibble 0xA turns into ':' in the frequency text, which the float conversion then
    // rejects.
    image[0x39] = 0x8A;
    // Start brings back the start-up window, so fields the parse never reached keep "7316" and
    // "HAPPY EVERYDAY".
    Start();
    pager_image = image;
    try {
        parse_image(*page);
        // Reached only if parse_image returns normally.
        ADD_FAILURE() << "the parse went through";
    } catch (const form::EConvertError& error) {
        EXPECT_STREQ(error.what(), "'138.:7500' is not a valid floating point value");
    }
    EXPECT_EQ(page->Serial_no.Text(), "87654321"); // set before the frequency
    EXPECT_EQ(page->Frequency.Text(), "138.:7500");
    EXPECT_EQ(page->Password.Text(), "7316"); // the steps after it did not run
    EXPECT_EQ(page->Hello_msg.Text(), "HAPPY EVERYDAY");
}

// A bad address nibble is caught and put in ui.exceptions. The changed password byte proves that
// the parse went on past the addresses.
TEST_F(ImageParse, AnAddressNibbleThatIsNoDigitIsReportedAndTheParseGoesOn) {
    ParseChanged([](PagerImage& i) {
        i[0x09] = 0xA4;
        i[0x3C] = 0x12;
    });
    EXPECT_EQ(page->sc_address1.Text(), "20:4000");
    EXPECT_EQ(ui.exceptions, (Lines{"'20:4000' is not a valid integer value"}));
    // Setting 0x3C to 0x12 changes only the first two digits of the start-up password "7316".
    EXPECT_EQ(page->Password.Text(), "1216");
    EXPECT_EQ(page->Hello_msg.Text(), "HAPPY EVERYDAY");
}

// Sets values unlike the start-up ones wherever it can, so a round trip that lost a field would
// change the bytes.
void ChangeEverySetting(TMain_Page& w) {
    // Address rows 1, 3 and 4 stay on and row 2 goes off: the round trip holds for both.
    for (form::TCheckBox* box : ImageCheckBoxes(w))
        if (box != &w.sc_addractv1 && box != &w.sc_addractv3 && box != &w.sc_addractv4)
            box->SetChecked(!box->Checked());
    // Each list with the index it is set to.
    const std::pair<form::TComboBox*, int> lists[] = {
        {&w.Baud_rate, 1},         {&w.Date_polarity, 1},    {&w.Alert_reset, 4},
        {&w.Urgent_call_addr, 5},  {&w.Urgent_call_tone, 3}, {&w.Select_tone, 1},
        {&w.Alert_duration, 6},    {&w.Alert_type, 8},       {&w.Vib_pattern, 2},
        {&w.Time_format, 0},       {&w.Date_format, 1},      {&w.Char_set, 1},
        {&w.CannedMsg_command, 2}, {&w.Dup_msg_time, 5},     {&w.Uread_reminder_time, 1},
        {&w.Repeat_msg_tone, 1},   {&w.Message_order, 1},    {&w.Outrange_time, 14},
        {&w.In_out_range, 0},      {&w.LowbattComb, 1},      {&w.LcdorderComb, 1},
        {&w.lcdmannulCB, 0}};
    for (auto [list, index] : lists)
        list->SetItemIndex(index);
    // Sets CtRadio to entry 1.
    w.CtRadio.SetItemIndex(1);
    // Sets chip code 0 through the model; chip code 2 has no list entry.
    set_pll_chip_code(w, 0);
    w.Serial_no.SetText("87654321");
    // The four addresses lie on the edges of the allowed ranges 8-2007663, 2007672-2045055 and
    // 2045064-2097143: 8 and 2097143 are the two ends, 2045064 the start of the last range.
    w.sc_address1.SetText("0000008");
    w.sc_address2.SetText("2097143");
    w.sc_address3.SetText("2045064");
    w.sc_address4.SetText("1234567");
    w.E512bs1.SetText("1");
    // 200 has three digits, and the last checks expect it back unchanged.
    w.E2400bs3.SetText("200");
    w.Special_vib_time.SetText("5");
    w.Num_message.SetText("7");
    w.Password.SetText("0420");
    // R2 and 10 kHz above 175 MHz, on the grid of the list's first entry too.
    w.Frequency.SetText("450.05000");
    w.FirmwareVer.SetItemIndex(1);
    // Called by hand so that the step list is rebuilt for firmware entry 1 before a step is picked
    // from it.
    w.FirmwareVerChange();
    // Entry 3 is picked on the R2 list, yet the last checks expect the step to read 10kHz after
    // the round trip at this frequency.
    w.Frequency_step.SetItemIndex(3);
    w.T_only_msg1.SetText("ABCDEFGHIJKL");
    w.T_only_msg4.SetText("MNOPQRSTUVWX");
    w.N_canned_msg1.SetText("YZ0189");
    // A message of blanks only must come back as it went in.
    w.N_canned_msg20.SetText("      ");
    w.Hello_msg.SetText("WELCOME HOME 1");
}

// For each window, the image it builds is parsed into a fresh window and built again; both builds
// must give the same bytes.
TEST_F(ImageParse, BuildParseBuildGivesTheSameBytes) {
    const std::pair<const char*, std::function<void(TMain_Page&)>> windows[] = {
        {"start-up window",
         [](TMain_Page&) {
         }},
        {"every setting changed", ChangeEverySetting}};
    for (const auto& [what, change] : windows) {
        SCOPED_TRACE(what);
        Start();
        change(*page);
        build_image(*page);
        const PagerImage built = pager_image;
        Start();
        pager_image = built;
        parse_image(*page);
        // The parse must leave pager_image as it was, so the second build starts from the same
        // bytes.
        EXPECT_EQ(pager_image, built); // the parse reads the image only
        build_image(*page);
        EXPECT_EQ(pager_image, built);
        EXPECT_TRUE(ui.exceptions.empty());
    }
    // These checks see the window of the last entry, the one with every setting changed.
    EXPECT_EQ(page->Frequency_step.Text(), "10kHz");
    EXPECT_EQ(page->Alert_type.Text(), "T+V");
    EXPECT_EQ(page->Hello_msg.Text(), "WELCOME HOME 1");
    EXPECT_FALSE(page->sc_addractv2.Checked());
    EXPECT_EQ(page->E2400bs3.Text(), "200");
}

} // namespace
