// Every setting against the pager's image layout, one at a time and in both directions: changed
// alone on the start-up window, it changes exactly its own bits of the built image; its bits put
// alone into the start-up image, the parsed window differs in exactly that setting.
#include "build_image.h"
#include "image_checksum.h"
#include "parse_image.h"
#include "pll_chip.h"
#include "settings_window_fixture.h"
#include "window_settings.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace model;
using namespace image;

namespace {

using W = TMain_Page;
using WindowChange = std::function<void(TMain_Page&)>;

// Bits of one byte of the image and the value they hold there.
struct Bits {
    int at;
    std::uint8_t mask;
    std::uint8_t value;
};
using Layout = std::vector<Bits>;

// Makes a one-bit entry at position n of byte at: for example Bit(0x46, 7, 1) gives mask 0x80 and
// value 0x80, and Bit(0x40, 0, 0) gives mask 0x01 and value 0, which clears that bit.
Bits Bit(int at, int n, int value) {
    return {at, static_cast<std::uint8_t>(1 << n), static_cast<std::uint8_t>(value << n)};
}

Bits Field(int at, int low, int high, int value) {
    // Keeps bits low to high. For low 4 and high 7: 0xFF >> 0 is 0xFF, 0xFF << 4 is 0xFF0, and
    // together they give 0xF0. For low 0 and high 3 the result is 0x0F. The cast to a byte drops
    // anything above bit 7.
    const int mask = (0xFF >> (7 - high)) & (0xFF << low);
    return {at, static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value << low)};
}

// Makes whole-byte entries for consecutive bytes from at onward. The mask is 0xFF, so With
// replaces each byte outright. For example, Bytes(0x2D, {1}) sets byte 0x2D to 1.
Layout Bytes(int at, const std::vector<int>& values) {
    Layout layout;
    for (int value : values)
        layout.push_back({at++, 0xFF, static_cast<std::uint8_t>(value)});
    return layout;
}

// The pager's character codes: blank 0x30, digits 0x00 to 0x09, capitals 0x10 to 0x29.
Layout Codes(int at, const std::string& text) {
    std::vector<int> codes;
    for (char c : text)
        codes.push_back(c == ' ' ? 0x30 : c <= '9' ? c - '0' : c - 0x31);
    return Bytes(at, codes);
}

// Appends in order. With applies the entries in this order, so a later entry on the same byte acts
// after an earlier one.
Layout operator+(Layout layout, const Layout& more) {
    layout.insert(layout.end(), more.begin(), more.end());
    return layout;
}

// The member pointer lets a row name its control before any window exists. The lambda runs later
// on whatever page Built hands it, which is a freshly started one.
WindowChange Check(form::TCheckBox W::*box, bool checked) {
    return [box, checked](W& w) {
        (w.*box).SetChecked(checked);
    };
}

// List is deduced from the member pointer, so any control type with SetItemIndex fits. index is
// the item index the row chooses.
template <class List> WindowChange Choose(List W::*list, int index) {
    return [list, index](W& w) {
        (w.*list).SetItemIndex(index);
    };
}

// Sets the edit's text only. Anything that reacts to leaving the field is not run here.
WindowChange Type(form::TEdit W::*edit, const std::string& text) {
    return [edit, text](W& w) {
        (w.*edit).SetText(text);
    };
}

// The chip is set through set_pll_chip_code rather than a single control, since its layout rows
// touch bits in two bytes, 0x46 and 0x47.
WindowChange Chip(int code) {
    return [code](W& w) {
        set_pll_chip_code(w, code);
    };
}

struct LayoutRow {
    // Nothing: the row holds for the parse only.
    WindowChange change;
    // Only the listed bits differ from the start-up image. With leaves every other byte as the
    // start-up build made it, apart from the checksum.
    Layout layout;
    // What the parsed window shows differently, where that is not what the change showed.
    std::optional<Lines> parsed = std::nullopt;
};

// The settings with their values, without the enabled states that their rules set.
Lines Values(TMain_Page& page) {
    // Strips the 9-character " (greyed)" suffix, so "X=1 (greyed)" compares equal to "X=1". A
    // change or parse that only alters an enabled state then counts as no change.
    Lines lines = WindowSettings(page);
    for (std::string& line : lines)
        if (line.ends_with(" (greyed)"))
            line.erase(line.size() - 9);
    return lines;
}

// Lines pair up by position, so both lists must come from the same window with the settings in the
// same order. Each changed setting is reported in its new form, as it reads after the change.
Lines Changed(const Lines& before, const Lines& after) {
    Lines changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(after[i]);
    return changed;
}

// The image is taken by value, so start_up_image stays untouched. Each entry clears its mask bits
// and then ORs in its value. For example, byte 0x28 holding 0x30 with Field(0x28, 4, 7, 2) becomes
// 0x00 | 0x20 = 0x20.
PagerImage With(PagerImage image, const Layout& layout) {
    for (const Bits& bits : layout)
        image[bits.at] = static_cast<std::uint8_t>((image[bits.at] & ~bits.mask) | bits.value);
    // Recomputes the checksum so the layout image carries a matching one, as a built image does.
    // Differences leaves the two checksum bytes out of its comparison anyway.
    store_image_checksum(image);
    return image;
}

std::string Hex(int value) {
    char text[8];
    // The eight characters fit "0x", two hex digits and the terminator for every value up to 0xFF.
    // That covers all byte indices and byte values shown here.
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// The bytes up to the checksum in which the built image differs from the layout's.
Lines Differences(const PagerImage& built, const PagerImage& layout) {
    Lines differences;
    // Stops before 0xFE, because bytes 0xFE and 0xFF hold the checksum. The checksum follows from
    // all other bytes and is checked apart with image_checksum_matches.
    for (int at = 0; at < 0xFE; ++at)
        if (built[at] != layout[at])
            differences.push_back("byte " + Hex(at) + " built " + Hex(built[at]) +
                                  ", the layout gives " + Hex(layout[at]));
    return differences;
}

// The settings a row changes and the bits it puts them in, to name a failing row.
std::string Described(const Lines& settings, const Layout& layout) {
    // With no settings the text starts "no setting". Otherwise the settings are comma-joined and
    // the bits follow. For example: "Alert_type=1 X at 0x28&0xF0=0x10".
    std::string text = settings.empty() ? "no setting" : "";
    for (const std::string& setting : settings)
        text += (text.empty() ? "" : ", ") + setting;
    text += " at";
    for (const Bits& bits : layout)
        text += " " + Hex(bits.at) + "&" + Hex(bits.mask) + "=" + Hex(bits.value);
    return text;
}

// SetUp records the start-up window, its built image and the parse of that image once. Every row
// then restarts the window through Built or Parsed and compares against these.
class ImageControls : public SettingsWindow {
protected:
    void SetUp() override {
        SettingsWindow::SetUp();
        // Taken before build_image, so the baseline is the window as started, not as building may
        // have left it.
        start_up_window = Values(*page);
        build_image(*page);
        start_up_image = pager_image;
        // The parse comparisons use the parsed start-up image rather than start_up_window as their
        // baseline. They then measure only what a row's bits change, not what parsing alone shows
        // differently.
        start_up_parsed = Parsed(start_up_image);
    }

    // Changes a start-up window as told and builds its image; the settings that the change
    // changed.
    Lines Built(const WindowChange& change) {
        // Start comes first so each row's change acts on a start-up window rather than on what the
        // previous row left.
        Start();
        change(*page);
        // The settings are read before building, so the list shows what the change alone did to
        // the window.
        const Lines changed = Changed(start_up_window, Values(*page));
        // build_image leaves its result in the shared pager_image, which the test reads right
        // after this returns.
        build_image(*page);
        return changed;
    }

    // The settings of a start-up window that the image was parsed into.
    Lines Parsed(const PagerImage& image) {
        Start();
        // pager_image is shared with Built. Parsing overwrites any built image, so the build
        // checks must finish first.
        pager_image = image;
        parse_image(*page);
        return Values(*page);
    }

    // The start-up window's settings with greyed markers stripped; Built's baseline.
    Lines start_up_window;
    // The start-up window's built image, checksum included; every row's layout image starts from
    // it.
    PagerImage start_up_image{};
    // The start-up image parsed back; the baseline for every parse comparison.
    Lines start_up_parsed;
};

// Each row is checked both ways. Building after the change must give exactly the row's layout
// bits. Parsing the start-up image with only those bits must change exactly the same settings, or
// the row's own parsed lines.
TEST_F(ImageControls, EachSettingHasExactlyItsOwnBitsBothWays) {
    const LayoutRow rows[] = {
        {Type(&W::Serial_no, "87654321"), Bytes(0x00, {8, 7, 6, 5, 4, 3, 2, 1})},
        // Addresses in frame 0, as the start-up ones are, so that the frame number stays.
        {Type(&W::sc_address1, "1234568"),
         Bytes(0x08, {0x12, 0x34, 0x56}) + Layout{Field(0x0B, 4, 7, 8)}},
        {Check(&W::sc_addractv1, false), {Field(0x0B, 0, 3, 1)}},
        {Type(&W::sc_address2, "0987656"),
         Bytes(0x0C, {0x09, 0x87, 0x65}) + Layout{Field(0x0F, 4, 7, 6)}},
        {Check(&W::sc_addractv2, false), {Field(0x0F, 0, 3, 1)}},
        {Type(&W::sc_address3, "1111112"),
         Bytes(0x10, {0x11, 0x11, 0x11}) + Layout{Field(0x13, 4, 7, 2)}},
        {Check(&W::sc_addractv3, false), {Field(0x13, 0, 3, 1)}},
        {Type(&W::sc_address4, "2097136"),
         Bytes(0x14, {0x20, 0x97, 0x13}) + Layout{Field(0x17, 4, 7, 6)}},
        {Check(&W::sc_addractv4, false), {Field(0x17, 0, 3, 1)}},
        {Type(&W::T_only_msg1, "ABCDEFGHIJKL"), Codes(0x18, "ABCDEFGHIJKL")},
        {Choose(&W::Alert_type, 1), {Field(0x28, 4, 7, 1)}},
        {Choose(&W::Alert_type, 2), {Field(0x28, 4, 7, 2)}},
        {Choose(&W::Alert_type, 3), {Field(0x28, 4, 7, 3)}},
        {Choose(&W::Alert_type, 4), {Field(0x28, 4, 7, 4)}},
        {Choose(&W::Alert_type, 5), {Field(0x28, 4, 7, 5)}},
        {Choose(&W::Alert_type, 6), {Field(0x28, 4, 7, 8)}},
        {Choose(&W::Alert_type, 7), {Field(0x28, 4, 7, 9)}},
        {Choose(&W::Alert_type, 8), {Field(0x28, 4, 7, 10)}},
        {Choose(&W::Alert_reset, 1), {Field(0x28, 0, 3, 0x1)}},
        {Choose(&W::Alert_reset, 2), {Field(0x28, 0, 3, 0x2)}},
        {Choose(&W::Alert_reset, 3), {Field(0x28, 0, 3, 0x4)}},
        {Choose(&W::Alert_reset, 4), {Field(0x28, 0, 3, 0x8)}},
        {Choose(&W::Alert_reset, 5), {Field(0x28, 0, 3, 0xF)}},
        // The step list follows the firmware only when the firmware's rule runs, as the parse
        // runs it: there the "R1" list's 6.25 kHz becomes the fourth entry of the "R2" list.
        {Choose(&W::FirmwareVer, 1), Bytes(0x2B, {1}),
         Lines{"Frequency_step=2 6.25kHz", "FirmwareVer=1 R2"}},
        {Choose(&W::Vib_pattern, 1), {Field(0x2C, 0, 3, 1)}},
        {Choose(&W::Vib_pattern, 2), {Field(0x2C, 0, 3, 2)}},
        {Choose(&W::Vib_pattern, 3), {Field(0x2C, 0, 3, 3)}},
        {Type(&W::Special_vib_time, "5"), {Field(0x2C, 4, 7, 5)}},
        {Choose(&W::Alert_duration, 0), Bytes(0x2D, {1})},
        {Choose(&W::Alert_duration, 1), Bytes(0x2D, {2})},
        {Choose(&W::Alert_duration, 2), Bytes(0x2D, {3})},
        {Choose(&W::Alert_duration, 3), Bytes(0x2D, {4})},
        {Choose(&W::Alert_duration, 4), Bytes(0x2D, {8})},
        {Choose(&W::Alert_duration, 6), Bytes(0x2D, {31})},
        {Choose(&W::Alert_duration, 7), Bytes(0x2D, {64})},
        {Choose(&W::Urgent_call_addr, 1), {Field(0x2F, 0, 3, 1)}},
        {Choose(&W::Urgent_call_addr, 2), {Field(0x2F, 0, 3, 2)}},
        {Choose(&W::Urgent_call_addr, 3), {Field(0x2F, 0, 3, 3)}},
        {Choose(&W::Urgent_call_addr, 4), {Field(0x2F, 0, 3, 4)}},
        {Choose(&W::Urgent_call_addr, 5), {Field(0x2F, 0, 3, 7)}},
        {Choose(&W::Urgent_call_tone, 1), {Field(0x2F, 4, 7, 1)}},
        {Choose(&W::Urgent_call_tone, 2), {Field(0x2F, 4, 7, 2)}},
        {Choose(&W::Urgent_call_tone, 3), {Field(0x2F, 4, 7, 3)}},
        {Choose(&W::Urgent_call_tone, 4), {Field(0x2F, 4, 7, 4)}},
        {Choose(&W::Urgent_call_tone, 5), {Field(0x2F, 4, 7, 7)}},
        {Type(&W::E512bs1, "200"), Bytes(0x30, {200})},
        {Type(&W::E512bs3, "200"), Bytes(0x31, {200})},
        {Type(&W::E1200bs1, "200"), Bytes(0x32, {200})},
        {Type(&W::E1200bs3, "200"), Bytes(0x33, {200})},
        {Type(&W::E2400bs1, "200"), Bytes(0x34, {200})},
        {Type(&W::E2400bs3, "200"), Bytes(0x35, {200})},
        {Choose(&W::Dup_msg_time, 1), Bytes(0x36, {2})},
        {Choose(&W::Dup_msg_time, 5), Bytes(0x36, {6})},
        {Choose(&W::Outrange_time, 0), Bytes(0x37, {1})},
        {Choose(&W::Outrange_time, 14), Bytes(0x37, {15})},
        // Band code 1 and N = 12288 go with the frequency.
        {Type(&W::Frequency, "175.00000"), Bytes(0x38, {0x17, 0x50, 0x00, 0x00}) +
                                               Layout{Field(0x46, 0, 1, 1)} +
                                               Bytes(0x49, {0x00, 0x30, 0x00})},
        {Type(&W::Password, "0420"), Bytes(0x3C, {0x04, 0x20})},
        {Check(&W::Full_msg, false), {Bit(0x40, 0, 0)}},
        {Choose(&W::Message_order, 1), {Bit(0x40, 2, 1)}},
        {Choose(&W::LcdorderComb, 1), {Bit(0x40, 3, 1)}},
        {Choose(&W::Date_format, 1), {Bit(0x40, 4, 1)}},
        {Choose(&W::Time_format, 0), {Bit(0x40, 5, 0)}},
        {Choose(&W::Char_set, 1), {Bit(0x40, 6, 1)}},
        {Check(&W::Out_range_func_checkbox, false), {Bit(0x41, 0, 0)}},
        {Choose(&W::In_out_range, 0), {Bit(0x41, 1, 0)}},
        {Check(&W::No_service, false), {Bit(0x41, 2, 0)}},
        {Check(&W::Dup_msg_rejection_chekbox, false), {Bit(0x41, 3, 0)}},
        {Choose(&W::Repeat_msg_tone, 1), {Bit(0x41, 4, 1)}},
        {Check(&W::Unread_reminder, false), {Bit(0x41, 5, 0)}},
        {Choose(&W::Uread_reminder_time, 1), {Bit(0x41, 6, 1)}},
        {Check(&W::ORCTChk, true), {Bit(0x44, 2, 1)}},
        {Check(&W::Re3Chk, true), {Bit(0x44, 3, 1)}},
        {Check(&W::Re2Chk, true), {Bit(0x44, 4, 1)}},
        {Check(&W::Re1Chk, true), {Bit(0x44, 5, 1)}},
        {Choose(&W::Date_polarity, 1), {Bit(0x44, 7, 1)}},
        {Choose(&W::CtRadio, 0), {Field(0x45, 2, 3, 0)}},
        {Choose(&W::CtRadio, 1), {Field(0x45, 2, 3, 1)}},
        {Choose(&W::CtRadio, 2), {Field(0x45, 2, 3, 2)}},
        {Choose(&W::Baud_rate, 0), {Field(0x45, 4, 5, 1)}},
        {Choose(&W::Baud_rate, 1), {Field(0x45, 4, 5, 2)}},
        // Step code 3 (5 kHz): its step reference and N = 23515 go with it.
        {Choose(&W::Frequency_step, 1),
         Layout{Bit(0x46, 2, 1), Bit(0x46, 6, 1)} + Bytes(0x49, {0x00, 0x5B, 0xDB, 0x02, 0x80})},
        {Check(&W::Hand_code_pss_checkbox, false), {Bit(0x46, 3, 0)}},
        {Choose(&W::lcdmannulCB, 0), {Bit(0x46, 4, 0)}},
        {Chip(0), {Bit(0x46, 7, 0), Bit(0x47, 2, 0)}},
        {Chip(2), {Bit(0x46, 7, 1), Bit(0x47, 2, 0)}},
        {Check(&W::Addr_handcode_checkbox, false), {Bit(0x47, 0, 0)}},
        {Check(&W::Freq_handcode_checkbox, false), {Bit(0x47, 1, 0)}},
        {Check(&W::Baud_handcode_checkbox, false), {Bit(0x47, 3, 0)}},
        {Check(&W::OTA_autotime_checkbox, false), {Bit(0x47, 4, 0)}},
        {Check(&W::OTA_poweroff_checkbox, false), {Bit(0x47, 5, 0)}},
        {Check(&W::OTA_msgdel_checkbox, false), {Bit(0x47, 6, 0)}},
        {Check(&W::OTA_alertmode_checkbox, false), {Bit(0x47, 7, 0)}},
        {Choose(&W::CannedMsg_command, 1), Bytes(0x48, {0xFF})},
        {Choose(&W::CannedMsg_command, 2), Bytes(0x48, {0xEE})},
        {Type(&W::Num_message, "7"), Bytes(0x4F, {7})},
        {Check(&W::Unread_disp_checkbox, false), {Bit(0x50, 1, 0)}},
        {Check(&W::Daily_Alarm_checkbox, false), {Bit(0x50, 2, 0)}},
        {Check(&W::Pager_off_menu_checkbox, false), {Bit(0x50, 3, 0)}},
        {Check(&W::Protect_menu_checkbox, false), {Bit(0x50, 4, 0)}},
        {Choose(&W::ModelCB, 1), {Bit(0x50, 5, 1)}},
        {Check(&W::Msg_time_stamp_checkbox, false), {Bit(0x50, 6, 0)}},
        {Check(&W::Date_time_disp_checkbox, false), {Bit(0x50, 7, 0)}},
        {Check(&W::CanMsg_checkbox, false), {Bit(0x51, 0, 0)}},
        {Check(&W::Message_status_checkbox, false), {Bit(0x51, 1, 0)}},
        {Choose(&W::Select_tone, 1), {Bit(0x51, 2, 1)}},
        {Choose(&W::LowbattComb, 1), {Bit(0x51, 3, 1), Bit(0x51, 4, 1)}},
        // The parse reads the low-battery choice from bit 3 alone.
        {nullptr, {Bit(0x51, 3, 1)}, Lines{"LowbattComb=1 Special"}},
        {nullptr, {Bit(0x51, 4, 1)}, Lines{}},
        {Check(&W::Sleep_timer_checkbox, false), {Bit(0x51, 5, 0)}},
        {Check(&W::Error_eduction_checkbox, false), {Bit(0x51, 7, 0)}},
        {Type(&W::T_only_msg2, "MNOPQRSTUVWX"), Codes(0x52, "MNOPQRSTUVWX")},
        {Type(&W::T_only_msg3, "YZ0123456789"), Codes(0x5E, "YZ0123456789")},
        {Type(&W::T_only_msg4, "A1 B2 C3 D4 "), Codes(0x6A, "A1 B2 C3 D4 ")},
        {Type(&W::N_canned_msg1, "ABCDEF"), Codes(0x76, "ABCDEF")},
        {Type(&W::N_canned_msg2, "GHIJKL"), Codes(0x7C, "GHIJKL")},
        {Type(&W::N_canned_msg3, "MNOPQR"), Codes(0x82, "MNOPQR")},
        {Type(&W::N_canned_msg4, "STUVWX"), Codes(0x88, "STUVWX")},
        {Type(&W::N_canned_msg5, "YZ0123"), Codes(0x8E, "YZ0123")},
        {Type(&W::N_canned_msg6, "456789"), Codes(0x94, "456789")},
        {Type(&W::N_canned_msg7, "BCDEFG"), Codes(0x9A, "BCDEFG")},
        {Type(&W::N_canned_msg8, "HIJKLM"), Codes(0xA0, "HIJKLM")},
        {Type(&W::N_canned_msg9, "NOPQRS"), Codes(0xA6, "NOPQRS")},
        {Type(&W::N_canned_msg10, "TUVWXY"), Codes(0xAC, "TUVWXY")},
        {Type(&W::N_canned_msg11, "Z01234"), Codes(0xB2, "Z01234")},
        {Type(&W::N_canned_msg12, "56789A"), Codes(0xB8, "56789A")},
        {Type(&W::N_canned_msg13, "CDEFGH"), Codes(0xBE, "CDEFGH")},
        {Type(&W::N_canned_msg14, "IJKLMN"), Codes(0xC4, "IJKLMN")},
        {Type(&W::N_canned_msg15, "OPQRST"), Codes(0xCA, "OPQRST")},
        {Type(&W::N_canned_msg16, "UVWXYZ"), Codes(0xD0, "UVWXYZ")},
        {Type(&W::N_canned_msg17, "A B C "), Codes(0xD6, "A B C ")},
        {Type(&W::N_canned_msg18, "0A1B2C"), Codes(0xDC, "0A1B2C")},
        {Type(&W::N_canned_msg19, "ZYXWVU"), Codes(0xE2, "ZYXWVU")},
        {Type(&W::N_canned_msg20, "TSRQPO"), Codes(0xE8, "TSRQPO")},
        {Type(&W::Hello_msg, "WELCOME HOME 1"), Codes(0xEE, "WELCOME HOME 1")},
        // Bytes and bits that no setting takes, and those the settings' own values follow
        // from (the band code, the PLL divider and the step reference): the parse reads none.
        {nullptr,
         Bytes(0x24, {0xFF, 0xFF, 0xFF, 0xFF}) + Bytes(0x29, {0xFF, 0xFF}) + Bytes(0x2E, {0xFF}) +
             Bytes(0x3E, {0xFF, 0xFF}) + Layout{Bit(0x40, 1, 1), Bit(0x40, 7, 1), Bit(0x41, 7, 1)} +
             Bytes(0x42, {0x00, 0xFF}) +
             Layout{Field(0x44, 0, 1, 3), Bit(0x44, 6, 1), Field(0x45, 0, 1, 3),
                    Field(0x45, 6, 7, 0), Field(0x46, 0, 1, 3), Bit(0x46, 5, 1)} +
             Bytes(0x49, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xFF}) +
             Layout{Bit(0x50, 0, 1), Bit(0x51, 6, 1)} + Bytes(0xFC, {0xFF, 0xFF}),
         Lines{}},
    };
    for (const LayoutRow& row : rows) {
        // The expected image: the start-up image with this row's bits and a fresh checksum.
        const PagerImage layout = With(start_up_image, row.layout);
        Lines changed;
        // Rows without a change test only the parse direction. Their expected parse change starts
        // empty unless parsed gives one.
        if (row.change) {
            changed = Built(row.change);
            // The trace names the row by the settings its change altered and the bits it claims,
            // since the rows themselves carry no names.
            SCOPED_TRACE(Described(changed, row.layout));
            // Comparing against an empty list lists every differing byte in the failure, instead
            // of a bare mismatch.
            EXPECT_EQ(Differences(pager_image, layout), Lines{});
            EXPECT_TRUE(image_checksum_matches(pager_image));
        }
        // parsed replaces what the build showed. For example, the FirmwareVer row built changes
        // only FirmwareVer, but its parse also moves Frequency_step.
        changed = row.parsed.value_or(changed);
        SCOPED_TRACE(Described(changed, row.layout));
        // Parsed restarts the window and overwrites pager_image, so this has to come after both
        // build checks.
        EXPECT_EQ(Changed(start_up_parsed, Parsed(layout)), changed);
    }
}

} // namespace
