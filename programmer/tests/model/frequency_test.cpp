/*
 * Exercises the frequency logic of the settings window. calc_pll writes the divider, the reference
 * and the band bits into pager_image. FrequencyExit snaps the text to the grid of the chosen step,
 * logs warnings for the chip's counter limits and the 100 to 999.99999 MHz range, and rebuilds the
 * step list. Firmware changes and step picks snap the frequency as well. The Frequency field's key
 * filter shapes typed text. Tests use the SettingsWindow fixture under the name Frequency, with
 * SetFirmware, set_pll_chip_code, ImageBytes and LogSince, and read the globals high_band_steps
 * and step_table_offset that the list rebuild sets.
 */
#include "calc_pll.h"
#include "exception.h"
#include "frequency_arithmetic.h"
#include "frequency_steps.h"
#include "pll_chip.h"
#include "settings_window_fixture.h"

#include <gtest/gtest.h>

using namespace image;
using namespace model;

namespace {

// Lines that FrequencyExit logs, compared word for word with what the log receives.
const char* const lower_warning =
    "Frequency counter overflow, pager can't work in this lower frequency";
const char* const sm5170_warning =
    "Frequency counter overflow in 5170 PLL, pager can't work in this higher frequency range";
const char* const ks8809_warning =
    "Frequency counter overflow in KS8809/RX8308 PLL, please use SM5170";
const char* const range_line = "Frequency range out, should be within 100.00000-999.99999 MHz";

using Items = std::vector<std::string>;
// Expected step lists: the r1 lists go with firmware 0 and the r2 lists with firmware 1. The low
// lists are used up to 175 MHz and the high lists above it.
const Items r1_low{"6.25kHz", "5kHz"};
const Items r1_high{"12.5kHz", "10kHz"};
const Items r2_low{"12.5kHz", "10kHz", "6.25kHz", "5kHz"};
const Items r2_high{"25kHz", "20kHz", "12.5kHz", "10kHz"};

using Frequency = SettingsWindow;

// One frequency with its firmware and step entry, and the divider, reference and bits of byte 0x46
// that calc_pll must store for it.
struct PllRow {
    const char* text;
    int firmware;
    int entry;
    int divider;
    Bytes divider_bytes;
    Bytes reference_bytes;
    int bit6, bit2, band;
};

// For each row, calc_pll stores the three divider bytes at 0x49, the two reference bytes at 0x4C,
// and bits 6 and 2 and the band in the low two bits of 0x46.
TEST_F(Frequency, CalcPllStoresBandStepDividerAndReference) {
    const PllRow rows[] = {{"138.97500", 0, 0, 18812, {0x00, 0x49, 0x7C}, {0x02, 0x00}, 1, 0, 0},
                           {"152.84000", 0, 1, 26288, {0x00, 0x66, 0xB0}, {0x02, 0x80}, 1, 1, 0},
                           {"175.00000", 0, 0, 12288, {0x00, 0x30, 0x00}, {0x02, 0x00}, 1, 0, 1},
                           {"450.05000", 1, 0, 17146, {0x00, 0x42, 0xFA}, {0x01, 0x00}, 0, 0, 2},
                           {"500.00000", 1, 1, 23930, {0x00, 0x5D, 0x7A}, {0x01, 0x40}, 0, 1, 3}};
    for (const PllRow& row : rows) {
        SCOPED_TRACE(row.text);
        page->Frequency.SetText(row.text);
        SetFirmware(row.firmware);
        // The text is set again after SetFirmware because a firmware change can snap the frequency
        // to its grid.
        page->Frequency.SetText(row.text);
        page->Frequency_step.SetItemIndex(row.entry);
        pager_image[0x46] = 0xB8; // bits that calc_pll leaves alone
        calc_pll(*page);
        EXPECT_EQ(ImageBytes(0x49, 3), row.divider_bytes);
        // Bytes 1 and 2 read as a big-endian number give the divider: 0x49 × 256 + 0x7C = 18688 +
        // 124 = 18812 for 138.975 MHz.
        EXPECT_EQ((ImageBytes(0x49, 3)[1] << 8 | ImageBytes(0x49, 3)[2]), row.divider);
        EXPECT_EQ(ImageBytes(0x4C, 2), row.reference_bytes);
        const std::uint8_t b = pager_image[0x46];
        EXPECT_EQ(b >> 6 & 1, row.bit6);
        EXPECT_EQ(b >> 2 & 1, row.bit2);
        EXPECT_EQ(b & 3, row.band);
        EXPECT_EQ(b & 0xB8, 0xB8);
    }
}

// The band in the low two bits of 0x46 goes 0, 1, 2, 3 as the frequency reaches 175, 290 and 500
// MHz. Each pair takes the value just below a line and the line itself.
TEST_F(Frequency, BandsSwitchAt175And290And500MHz) {
    const std::pair<const char*, int> cases[] = {{"174.99375", 0}, {"175.00000", 1},
                                                 {"289.99375", 1}, {"290.00000", 2},
                                                 {"499.99375", 2}, {"500.00000", 3}};
    for (auto [text, band] : cases) {
        page->Frequency.SetText(text);
        calc_pll(*page);
        EXPECT_EQ(pager_image[0x46] & 3, band) << text;
    }
}

// One text with firmware, step entry and chip code, and the text, step list and log lines that
// FrequencyExit must leave.
struct ExitRow {
    const char* text;
    int firmware;
    int entry;
    int chip;
    const char* result;
    Items items;
    Lines lines;
};

// FrequencyExit snaps to the step grid: with entry 0, 150.00500 becomes 150.00625, while entry 1
// keeps it. Out-of-range texts are clamped to 100.00000 or the top channel. Each logged line comes
// with one beep, and the chosen entry is kept.
TEST_F(Frequency, LeavingTheFieldSnapsWarnsAndKeepsTheImageForm) {
    const ExitRow rows[] = {
        {"138.97500", 0, 0, 1, "138.97500", r1_low, {}},
        {"138.975", 0, 0, 1, "138.97500", r1_low, {}},
        {"150", 0, 0, 1, "150.00000", r1_low, {}},
        {"150.00500", 0, 0, 1, "150.00625", r1_low, {}},
        {"150.00500", 0, 1, 1, "150.00500", r1_low, {}},
        {"150.00250", 0, 1, 1, "150.00000", r1_low, {}}, // D comes out 1 Hz low: N 25720.4999
        {"175.00000", 0, 0, 1, "175.00000", r1_low, {}},
        {"450.05000", 1, 3, 1, "450.05000", r2_high, {}},
        // Outside the PLL counters' limits: warned about, and kept inside 100 to 1000 MHz.
        {"25", 0, 0, 1, "100.00000", r1_low, {lower_warning, range_line}},
        {"27.99", 0, 0, 1, "100.00000", r1_low, {lower_warning, range_line}},
        {"28", 0, 0, 1, "100.00000", r1_low, {range_line}},                 // N = 1056
        {"20", 0, 0, 1, "100.00000", r1_low, {sm5170_warning, range_line}}, // the offset wraps
        {"1332.11", 0, 1, 1, "999.99000", r1_high, {range_line}},           // N = 131071
        {"1332.12", 0, 1, 1, "999.99000", r1_high, {sm5170_warning, range_line}},
        {"1332.12", 0, 1, 0, "999.99000", r1_high, {range_line}},
        {"2642.84", 0, 1, 0, "999.99000", r1_high, {range_line}}, // N = 262144
        {"2642.85", 0, 1, 0, "999.99000", r1_high, {ks8809_warning, range_line}},
        {"2642.85", 0, 1, 2, "999.99000", r1_high, {ks8809_warning, range_line}},
        {"999.99999", 1, 0, 1, "999.97500", r2_high, {range_line}},
        // The 32-bit offset wraps around onto a channel inside the range.
        {"4516.37", 0, 0, 1, "999.98750", r1_high, {range_line}},
        {"-3500", 0, 0, 1, "100.00000", r1_low, {range_line}}};
    for (const ExitRow& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " entry " + std::to_string(row.entry));
        page->Frequency.SetText(row.text);
        SetFirmware(row.firmware);
        page->Frequency_step.SetItemIndex(row.entry);
        // The chip code decides which counter limit applies, so the same text can draw a different
        // warning or none.
        set_pll_chip_code(*page, row.chip);
        page->Frequency.SetText(row.text);
        // Log size and beep count are taken just before the call, so only what FrequencyExit
        // itself logs is compared.
        const std::size_t lines = log().size();
        const int beeps = ui.beeps;

        page->FrequencyExit();

        EXPECT_EQ(page->Frequency.Text(), row.result);
        EXPECT_EQ(page->Frequency_step.Items(), row.items);
        EXPECT_EQ(page->Frequency_step.ItemIndex(), row.entry);
        EXPECT_EQ(LogSince(lines), row.lines);
        EXPECT_EQ(ui.beeps - beeps, static_cast<int>(row.lines.size()));
    }
}

// 175.00100 is snapped to 175.00000 but still gets the high list at entry 0, with high_band_steps
// 1 and step_table_offset 2. A second exit with 175.00000 itself switches back to the low list and
// clears high_band_steps. 450.05000 then lands on the high list at "12.5kHz" unchanged.
TEST_F(Frequency, CrossingThe175MHzLineRebuildsTheListAtItsFirstEntry) {
    page->Frequency_step.SetItemIndex(1);
    page->Frequency.SetText("175.00100");
    page->FrequencyExit();
    EXPECT_EQ(page->Frequency.Text(), "175.00000");
    EXPECT_EQ(page->Frequency_step.Items(), r1_high);
    EXPECT_EQ(page->Frequency_step.ItemIndex(), 0);
    EXPECT_EQ(high_band_steps, 1);
    EXPECT_EQ(step_table_offset, 2);

    page->FrequencyExit(); // 175 MHz itself belongs below the line
    EXPECT_EQ(page->Frequency_step.Items(), r1_low);
    EXPECT_EQ(page->Frequency_step.ItemIndex(), 0);
    EXPECT_EQ(high_band_steps, 0);

    page->Frequency.SetText("450.05000");
    page->FrequencyExit();
    EXPECT_EQ(page->Frequency_step.Items(), r1_high);
    EXPECT_EQ(page->Frequency_step.Text(), "12.5kHz");
    EXPECT_EQ(page->Frequency.Text(), "450.05000");
}

// A text that is no number makes FrequencyExit throw EConvertError and leaves the text and the
// chosen step untouched. FirmwareVerChange throws the same way without resetting the step entry.
TEST_F(Frequency, AFrequencyThatIsNoNumberChangesNothing) {
    page->Frequency.SetText("1a8.975");
    page->Frequency_step.SetItemIndex(1);
    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception
    // type.
    EXPECT_THROW(
        {
            try {
                page->FrequencyExit();
            } catch (const form::EConvertError& error) {
                EXPECT_STREQ(error.what(), "'1a8.975' is not a valid floating point value");
                throw;
            }
        },
        form::EConvertError);
    EXPECT_EQ(page->Frequency.Text(), "1a8.975");
    EXPECT_EQ(page->Frequency_step.ItemIndex(), 1);
    EXPECT_THROW(page->FirmwareVerChange(), form::EConvertError);
    EXPECT_EQ(page->Frequency_step.ItemIndex(), 1);
}

// A step picked by the user snaps the frequency at once: entry 0 moves 150.00500 to 150.00625,
// with no exception.
TEST_F(Frequency, PickingAnotherStepSnapsAtOnce) {
    page->Frequency_step.SetItemIndex(1);
    page->Frequency.SetText("150.00500");
    page->Frequency_step.UserSelect(0);
    EXPECT_EQ(page->Frequency.Text(), "150.00625");
    EXPECT_EQ(page->Frequency_step.ItemIndex(), 0);
    EXPECT_TRUE(ui.exceptions.empty());
}

struct FirmwareRow {
    const char* text;
    int firmware;
    int entry_before;
    const char* result;
    Items items;
    int high_band;
    int offset;
};

// After SetFirmware the list belongs to the new firmware and starts at entry 0, and the frequency
// is snapped to that entry. With firmware 0, 138.95500 becomes 138.95625. In these rows
// step_table_offset is 2 for firmware 0 and 0 for firmware 1.
TEST_F(Frequency, AFirmwareChangeGoesBackToTheFirstEntryOfItsList) {
    const FirmwareRow rows[] = {{"138.95500", 0, 1, "138.95625", r1_low, 0, 2},
                                {"138.97500", 1, 0, "138.97500", r2_low, 0, 0},
                                {"450.05000", 1, 0, "450.05000", r2_high, 1, 0},
                                {"450.05000", 0, 0, "450.05000", r1_high, 1, 2}};
    for (const FirmwareRow& row : rows) {
        SCOPED_TRACE(row.text);
        Start();
        page->Frequency_step.SetItemIndex(row.entry_before);
        page->Frequency.SetText(row.text);
        SetFirmware(row.firmware);
        EXPECT_EQ(page->Frequency.Text(), row.result);
        EXPECT_EQ(page->Frequency_step.Items(), row.items);
        EXPECT_EQ(page->Frequency_step.ItemIndex(), 0);
        EXPECT_EQ(high_band_steps, row.high_band);
        EXPECT_EQ(step_table_offset, row.offset);
    }
}

struct TypingRow {
    const char* before;
    int sel_start;
    int sel_length;
    const char* keys;
    const char* after;
    int beeps;
};

// The filter takes digits and backspace and beeps on other keys, one beep per refused key. When
// the third digit arrives the field becomes the first three characters plus '.', whatever the
// caret or selection. In the "\b8" row, backspace at caret 1 leaves "3" and '8' goes in front,
// giving "83". A full nine-character field drops further digits without a beep.
TEST_F(Frequency, TypingTakesDigitsAndBackspaceAndPutsThePointAfterTheThirdDigit) {
    const TypingRow rows[] = {
        {"", 0, 0, "138975", "138.975", 0},
        {"13", 0, 0, "8", "138.", 0}, // the third digit goes to the end
        {"13", 0, 2, "8", "138.", 0}, // a selection is dropped
        {"13", 1, 0, "\b8", "83", 0}, // backspace passes; one character gains no point
        {"", 0, 0, "1a3", "13", 1},
        {"13", 2, 0, ".", "13", 1},
        {"138.9", 5, 0, "\b", "138.", 0},
        {"", 0, 0, " \r\x03\x16\x18", "", 5},
        {"138.97500", 9, 0, "1", "138.97500", 0}}; // the field is full
    for (const TypingRow& row : rows) {
        SCOPED_TRACE(row.before + std::string(" + ") + row.keys);
        page->Frequency.SetText(row.before);
        page->Frequency.SetSelStart(row.sel_start);
        page->Frequency.SetSelLength(row.sel_length);
        const int beeps = ui.beeps;
        for (const char* key = row.keys; *key; ++key)
            page->Frequency.UserKeyPress(*key);
        EXPECT_EQ(page->Frequency.Text(), row.after);
        EXPECT_EQ(ui.beeps - beeps, row.beeps);
    }
}

} // namespace
