/*
 * Checks build_image, which turns the window's settings into the bytes of pager_image. In the
 * table test each row changes the window after Start() and compares the bytes at one offset. Other
 * tests cover the chip code bits, snapping the frequency before it is written, bytes and bits that
 * no window state changes along with a matching checksum, and a conversion error that stops the
 * build part way. ImageBytes reads a run of bytes from pager_image for comparison.
 */
#include "build_image.h"
#include "exception.h"
#include "image_checksum.h"
#include "pll_chip.h"
#include "setting_controls.h"
#include "settings_window_fixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace image;
using namespace model;

namespace {

using ImageBuild = SettingsWindow;
using WindowChange = std::function<void(TMain_Page&)>;

// setup changes the window after Start(); at is the offset in pager_image where bytes must appear
// after build_image.
struct ByteRow {
    const char* what;
    WindowChange setup;
    int at;
    Bytes bytes;
};

// Disabling address 2 changes only the last of its four bytes, from 0x80 to 0x81. Per-baud text
// 300 is stored as 300 − 256 = 44. Canned messages are six bytes each from 0x76, so message 3 is
// at 0x76 + 12 and message 20 at 0x76 + 114 = 0xE8. The greeting follows at 0xEE. A message
// shorter than six characters is padded with 0x30, as in "ME".
TEST_F(ImageBuild, StoresEachSettingWhereThePagerReadsIt) {
    const ByteRow rows[] = {
        {"serial number",
         [](TMain_Page& w) { w.Serial_no.SetText("12345678"); },
         0x00,
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"address 2 enabled", [](TMain_Page&) {}, 0x0C, {0x20, 0x04, 0x00, 0x80}},
        {"address 2 disabled",
         [](TMain_Page& w) { w.sc_addractv2.SetChecked(false); },
         0x0C,
         {0x20, 0x04, 0x00, 0x81}},
        {"frequency", [](TMain_Page&) {}, 0x38, {0x13, 0x89, 0x75, 0x00}},
        {"tone-only message",
         [](TMain_Page&) {},
         0x18,
         {0x23, 0x1E, 0x1D, 0x14, 0x30, 0x1E, 0x1D, 0x1B, 0x28, 0x30, 0x10, 0x30}},
        {"T only, ADDRESS 3",
         [](TMain_Page& w) {
             w.Alert_type.SetItemIndex(6);
             w.Alert_reset.SetItemIndex(3);
         },
         0x28,
         {0x84}},
        {"V only, ALL",
         [](TMain_Page& w) {
             w.Alert_type.SetItemIndex(7);
             w.Alert_reset.SetItemIndex(5);
         },
         0x28,
         {0x9F}},
        {"T+V", [](TMain_Page& w) { w.Alert_type.SetItemIndex(8); }, 0x28, {0xA0}},
        {"V/M", [](TMain_Page& w) { w.Alert_type.SetItemIndex(5); }, 0x28, {0x50}},
        {"urgent call ALL, TONE B",
         [](TMain_Page& w) {
             w.Urgent_call_addr.SetItemIndex(5);
             w.Urgent_call_tone.SetItemIndex(2);
         },
         0x2F,
         {0x27}},
        {"call end 3, 1200 bps", [](TMain_Page&) {}, 0x45, {0xFC}},
        {"call end 0, 2400 bps",
         [](TMain_Page& w) {
             w.CtRadio.SetItemIndex(0);
             w.Baud_rate.SetItemIndex(0);
         },
         0x45,
         {0xD0}},
        {"alert duration 32", [](TMain_Page& w) { w.Alert_duration.SetItemIndex(6); }, 0x2D, {31}},
        {"alert duration 64", [](TMain_Page& w) { w.Alert_duration.SetItemIndex(7); }, 0x2D, {64}},
        {"vibrate pattern and time",
         [](TMain_Page& w) {
             w.Vib_pattern.SetItemIndex(2);
             w.Special_vib_time.SetText("5");
         },
         0x2C,
         {0x52}},
        {"per-baud values", [](TMain_Page&) {}, 0x30, {3, 9, 31, 31, 31, 31}},
        {"per-baud values modulo 256",
         [](TMain_Page& w) { w.E2400bs3.SetText("300"); },
         0x35,
         {44}},
        {"minutes", [](TMain_Page&) {}, 0x36, {1, 3}},
        {"password", [](TMain_Page&) {}, 0x3C, {0x73, 0x16}},
        {"number of messages", [](TMain_Page&) {}, 0x4F, {12}},
        {"message 3 ME",
         [](TMain_Page& w) { w.N_canned_msg3.SetText("ME"); },
         0x76 + 12,
         {0x1C, 0x14, 0x30, 0x30, 0x30, 0x30}},
        {"a point is no pager character",
         [](TMain_Page& w) { w.N_canned_msg1.SetText("A.B"); },
         0x76,
         {0x10, 0x00, 0x11, 0x30, 0x30, 0x30}},
        {"a full message gains no blank",
         [](TMain_Page& w) { w.N_canned_msg20.SetText("SCHOOL"); },
         0xE8,
         {0x22, 0x12, 0x17, 0x1E, 0x1E, 0x1B}},
        {"greeting ends at 0xFB",
         [](TMain_Page& w) { w.Hello_msg.SetText("ABCDEFGHIJKLMN"); },
         0xEE,
         {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x00,
          0x00}},
        {"canned command ]]",
         [](TMain_Page& w) { w.CannedMsg_command.SetItemIndex(2); },
         0x48,
         {0xEE}},
        // Lists that an image left without a chosen entry.
        {"no alert type", [](TMain_Page& w) { w.Alert_type.SetItemIndex(-1); }, 0x28, {0x10}},
        {"no vibrate pattern", [](TMain_Page& w) { w.Vib_pattern.SetItemIndex(-1); }, 0x2C, {0xCF}},
        {"no urgent call choice",
         [](TMain_Page& w) {
             w.Urgent_call_addr.SetItemIndex(-1);
             w.Urgent_call_tone.SetItemIndex(-1);
         },
         0x2F,
         {0xFF}},
        {"no minutes",
         [](TMain_Page& w) {
             w.Dup_msg_time.SetItemIndex(-1);
             w.Outrange_time.SetItemIndex(-1);
         },
         0x36,
         {0, 0}},
        {"no baud rate", [](TMain_Page& w) { w.Baud_rate.SetItemIndex(-1); }, 0x45, {0xCC}},
        {"no canned command",
         [](TMain_Page& w) { w.CannedMsg_command.SetItemIndex(-1); },
         0x48,
         {0x00}},
        // Digit fields still being typed in: taken as filled with "0" in front.
        {"short serial number",
         [](TMain_Page& w) { w.Serial_no.SetText("123456"); },
         0x00,
         {0, 0, 1, 2, 3, 4, 5, 6}},
        {"short address",
         [](TMain_Page& w) { w.sc_address1.SetText("12345"); },
         0x08,
         {0x00, 0x12, 0x34, 0x50}},
        {"empty address",
         [](TMain_Page& w) { w.sc_address4.SetText(""); },
         0x14,
         {0x00, 0x00, 0x00, 0x00}},
        {"short password", [](TMain_Page& w) { w.Password.SetText("7"); }, 0x3C, {0x00, 0x07}},
        {"short frequency",
         [](TMain_Page& w) { w.Frequency.SetText("150.005"); },
         0x38,
         {0x15, 0x00, 0x06, 0x25}}};
    for (const ByteRow& row : rows) {
        SCOPED_TRACE(row.what);
        Start();
        row.setup(*page);
        // No exception may reach the ui in any row; a window state that makes the build fail is
        // covered by the last test.
        build_image(*page);
        EXPECT_EQ(ImageBytes(row.at, static_cast<int>(row.bytes.size())), row.bytes);
        EXPECT_TRUE(ui.exceptions.empty());
    }
}

// Chip codes 0, 1 and 2 come out as bit 7 of 0x46 and bit 2 of 0x47 and read back unchanged. Code
// 2 has no entry in PLL_select, whose index stays -1.
TEST_F(ImageBuild, StoresThePllChipWithTheCodeThatHasNoEntry) {
    const std::tuple<int, int, int> cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}};
    for (auto [chip, bit7_of_46, bit2_of_47] : cases) {
        set_pll_chip_code(*page, chip);
        build_image(*page);
        EXPECT_EQ(pager_image[0x46] >> 7, bit7_of_46) << chip;
        EXPECT_EQ(pager_image[0x47] >> 2 & 1, bit2_of_47) << chip;
        EXPECT_EQ(pll_chip_code(*page), chip);
    }
    EXPECT_EQ(page->PLL_select.ItemIndex(), -1);
}

// build_image snaps the text to its grid before writing it, so both the frequency bytes and the
// divider N = 20577 come from 150.00625, not from the typed 150.00500.
TEST_F(ImageBuild, PutsTheFrequencyOnItsGridFirst) {
    page->Frequency.SetText("150.00500");
    build_image(*page);
    EXPECT_EQ(page->Frequency.Text(), "150.00625");
    EXPECT_EQ(ImageBytes(0x38, 4), (Bytes{0x15, 0x00, 0x06, 0x25}));
    EXPECT_EQ(ImageBytes(0x49, 3), (Bytes{0x00, 0x50, 0x61})); // N = 20577
}

// Whatever the window holds, these bytes and bits come out the same.
void ExpectFixedParts(const PagerImage& image) {
    EXPECT_EQ(image[0x42], 0x8E);
    EXPECT_EQ(image[0x43], 0x00);
    EXPECT_EQ(image[0x45] & 0xC3, 0xC0);
    // Bits 4 and 3 of byte 0x51 must always be equal.
    EXPECT_EQ(image[0x51] >> 4 & 1, image[0x51] >> 3 & 1);
    EXPECT_EQ(image[0x50] & 0x21, 0); // model bit and bit 0
    for (int at : {0x24, 0x25, 0x26, 0x27, 0x29, 0x2A, 0x2E, 0x3E, 0x3F, 0x4E, 0xFC, 0xFD})
        EXPECT_EQ(image[at], 0) << std::hex << at;
    EXPECT_EQ(image[0x40] & 0x82, 0);
    EXPECT_EQ(image[0x41] & 0x80, 0);
    EXPECT_EQ(image[0x44] & 0x43, 0);
    EXPECT_EQ(image[0x46] & 0x20, 0);
    EXPECT_EQ(image[0x51] & 0x40, 0);
    // The checksum must match whatever the settings were.
    EXPECT_TRUE(image_checksum_matches(image));
}

// Inverts every image check box and mirrors each list's index, so index i of n entries becomes n −
// 1 − i; with four entries, 1 becomes 2. It then picks chip code 2, the top frequency and a full
// greeting of '?'.
void FlipEverything(TMain_Page& w) {
    for (form::TCheckBox* box : ImageCheckBoxes(w))
        box->SetChecked(!box->Checked());
    for (form::TComboBox* list : std::initializer_list<form::TComboBox*>{
             &w.Baud_rate,         &w.Date_polarity, &w.Alert_reset,         &w.Urgent_call_addr,
             &w.Urgent_call_tone,  &w.Select_tone,   &w.Alert_duration,      &w.Alert_type,
             &w.Vib_pattern,       &w.Time_format,   &w.Date_format,         &w.Char_set,
             &w.CannedMsg_command, &w.Dup_msg_time,  &w.Uread_reminder_time, &w.Repeat_msg_tone,
             &w.Message_order,     &w.Outrange_time, &w.In_out_range,        &w.LowbattComb,
             &w.LcdorderComb,      &w.lcdmannulCB})
        list->SetItemIndex(list->ItemCount() - 1 - list->ItemIndex());
    w.CtRadio.SetItemIndex(0);
    set_pll_chip_code(w, 2);
    w.Frequency.SetText("999.99999");
    w.Hello_msg.SetText("??????????????");
}

// Lists as an image with unknown codes leaves them: without a chosen entry.
void FlipEverythingAndClearLists(TMain_Page& w) {
    FlipEverything(w);
    for (form::TComboBox* list : std::initializer_list<form::TComboBox*>{
             &w.Baud_rate, &w.Date_polarity, &w.Urgent_call_addr, &w.Alert_type, &w.Vib_pattern,
             &w.Time_format, &w.Dup_msg_time, &w.Outrange_time, &w.LowbattComb, &w.Frequency_step,
             &w.Select_tone})
        list->SetItemIndex(-1);
}

TEST_F(ImageBuild, FixedBytesAndNeverWrittenBitsWhateverTheWindowHolds) {
    // The three window states: as Start() leaves them, all flipped, and flipped with some lists
    // left without a chosen entry.
    const WindowChange windows[] = {[](TMain_Page&) {}, FlipEverything,
                                    FlipEverythingAndClearLists};
    for (const WindowChange& change : windows) {
        Start();
        change(*page);
        // Filling with 0xFF first means any byte that build_image leaves unwritten shows up as
        // 0xFF instead of a stale value.
        pager_image.fill(0xFF);
        build_image(*page);
        ExpectFixedParts(pager_image);
    }
}

// An empty message count makes build_image throw EConvertError at the step that reads it. The
// bytes written before that step stay, such as 0x42 and the divider at 0x49. The field's own byte
// and later bytes up to 0xFE read 0x00, although the image was filled with 0xFF first.
TEST_F(ImageBuild, ANumberFieldWithoutANumberStopsTheBuildAtItsStep) {
    page->Num_message.SetText("");
    pager_image.fill(0xFF);
    try {
        build_image(*page);
        ADD_FAILURE() << "the build went through";
    } catch (const form::EConvertError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
    EXPECT_EQ(pager_image[0x42], 0x8E); // filled before the field
    EXPECT_EQ(ImageBytes(0x49, 3), (Bytes{0x00, 0x49, 0x7C}));
    EXPECT_EQ(pager_image[0x4F], 0x00); // the field and what follows: cleared
    EXPECT_EQ(pager_image[0x50], 0x00);
    EXPECT_EQ(pager_image[0xEE], 0x00);
    EXPECT_EQ(pager_image[0xFE], 0x00);
}

} // namespace
