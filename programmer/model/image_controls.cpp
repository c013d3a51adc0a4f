/*
 * Holds the single table of image fields that build_image and parse_image walk, and checks that
 * table while compiling. Each entry gives a start byte, the bits or length it takes, a pointer to
 * a window control (or none, for a fixed value) and a coding. image_fields hands the table out as
 * a read-only span. Because the check is a static_assert, an entry whose control kind does not fit
 * its coding stops the build rather than reaching std::get inside control_of at run time.
 */
#include "image_controls.h"

#include <algorithm>

namespace model {

namespace {

using W = TMain_Page;
using enum Coding;

// Entries run in byte order, and several share a byte, each with its own mask: at 0x28 the alert
// type takes bits(4, 7), which is (0xFF >> 0) & (0xFF << 4) = 0xF0, and the reset takes 0x0F. A
// multi-byte entry starts at its byte and takes length digits or codes, so codes(12) at 0x18
// covers 0x18 to 0x23. The step entry's mask 0b0100'0111 at 0x46 is bits 0, 1, 2 and 6, the bits
// calc_pll writes. Special_vib_time's four bits hold up to 15, which is above its limit of 12.
constexpr ImageField fields[] = {
    {0x00, digits(8), &W::Serial_no, digit_bytes},
    // Each address: 7 digits from the high nibble of its first byte to the high nibble of its
    // fourth, whose low nibble holds its enable box.
    {0x08, digits(7), &W::sc_address1, bcd_digits},
    {0x0B, bits(0, 3), &W::sc_addractv1, cleared_when_checked},
    {0x0C, digits(7), &W::sc_address2, bcd_digits},
    {0x0F, bits(0, 3), &W::sc_addractv2, cleared_when_checked},
    {0x10, digits(7), &W::sc_address3, bcd_digits},
    {0x13, bits(0, 3), &W::sc_addractv3, cleared_when_checked},
    {0x14, digits(7), &W::sc_address4, bcd_digits},
    {0x17, bits(0, 3), &W::sc_addractv4, cleared_when_checked},
    {0x18, codes(12), &W::T_only_msg1, pager_characters},
    {0x28, bits(4, 7), &W::Alert_type, alert_type_code},
    {0x28, bits(0, 3), &W::Alert_reset, alert_reset_code},
    {0x2B, whole_byte, &W::FirmwareVer, firmware_version},
    {0x2C, bits(0, 3), &W::Vib_pattern, index},
    {0x2C, bits(4, 7), &W::Special_vib_time, number},
    {0x2D, whole_byte, &W::Alert_duration, alert_duration_code},
    {0x2F, bits(0, 3), &W::Urgent_call_addr, urgent_call_code},
    {0x2F, bits(4, 7), &W::Urgent_call_tone, urgent_call_code},
    {0x30, whole_byte, &W::E512bs1, baud_value},
    {0x31, whole_byte, &W::E512bs3, baud_value},
    {0x32, whole_byte, &W::E1200bs1, baud_value},
    {0x33, whole_byte, &W::E1200bs3, baud_value},
    {0x34, whole_byte, &W::E2400bs1, baud_value},
    {0x35, whole_byte, &W::E2400bs3, baud_value},
    {0x36, whole_byte, &W::Dup_msg_time, index_plus_one},
    {0x37, whole_byte, &W::Outrange_time, index_plus_one},
    {0x38, digits(8), &W::Frequency, frequency_digits},
    {0x3C, digits(4), &W::Password, bcd_digits},
    {0x40, bit(0), &W::Full_msg, checked},
    {0x40, bit(2), &W::Message_order, second_entry},
    {0x40, bit(3), &W::LcdorderComb, second_entry},
    {0x40, bit(4), &W::Date_format, second_entry},
    {0x40, bit(5), &W::Time_format, second_entry},
    {0x40, bit(6), &W::Char_set, second_entry},
    {0x41, bit(0), &W::Out_range_func_checkbox, checked},
    {0x41, bit(1), &W::In_out_range, second_entry},
    {0x41, bit(2), &W::No_service, checked},
    {0x41, bit(3), &W::Dup_msg_rejection_chekbox, checked},
    {0x41, bit(4), &W::Repeat_msg_tone, second_entry},
    {0x41, bit(5), &W::Unread_reminder, checked},
    {0x41, bit(6), &W::Uread_reminder_time, second_entry},
    {0x42, whole_byte, {}, fixed, 0x8E},
    {0x43, whole_byte, {}, fixed, 0x00},
    {0x44, bit(2), &W::ORCTChk, checked},
    {0x44, bit(3), &W::Re3Chk, checked},
    {0x44, bit(4), &W::Re2Chk, checked},
    {0x44, bit(5), &W::Re1Chk, checked},
    {0x44, bit(7), &W::Date_polarity, second_entry},
    {0x45, bits(0, 1), {}, fixed, 0},
    {0x45, bits(2, 3), &W::CtRadio, index},
    {0x45, bits(4, 5), &W::Baud_rate, index_plus_one},
    {0x45, bits(6, 7), {}, fixed, 3},
    // Bits 0-1 the band code, bits 2 and 6 the step code; with them the PLL divider (0x49-0x4B)
    // and the step reference (0x4C-0x4D).
    {0x46, {0b0100'0111}, &W::Frequency_step, channel_step},
    {0x46, bit(3), &W::Hand_code_pss_checkbox, checked},
    {0x46, bit(4), &W::lcdmannulCB, second_entry},
    // Set for the chip without an entry; the other chips' code goes to 0x47 bit 2.
    {0x46, bit(7), &W::PLL_select, pll_chip},
    {0x47, bit(0), &W::Addr_handcode_checkbox, checked},
    {0x47, bit(1), &W::Freq_handcode_checkbox, checked},
    {0x47, bit(3), &W::Baud_handcode_checkbox, checked},
    {0x47, bit(4), &W::OTA_autotime_checkbox, checked},
    {0x47, bit(5), &W::OTA_poweroff_checkbox, checked},
    {0x47, bit(6), &W::OTA_msgdel_checkbox, checked},
    {0x47, bit(7), &W::OTA_alertmode_checkbox, checked},
    {0x48, whole_byte, &W::CannedMsg_command, canned_msg_command_code},
    {0x4F, whole_byte, &W::Num_message, number},
    {0x50, bit(1), &W::Unread_disp_checkbox, checked},
    {0x50, bit(2), &W::Daily_Alarm_checkbox, checked},
    {0x50, bit(3), &W::Pager_off_menu_checkbox, checked},
    {0x50, bit(4), &W::Protect_menu_checkbox, checked},
    {0x50, bit(5), &W::ModelCB, second_entry},
    {0x50, bit(6), &W::Msg_time_stamp_checkbox, checked},
    {0x50, bit(7), &W::Date_time_disp_checkbox, checked},
    {0x51, bit(0), &W::CanMsg_checkbox, checked},
    {0x51, bit(1), &W::Message_status_checkbox, checked},
    {0x51, bit(2), &W::Select_tone, second_entry},
    {0x51, bits(3, 4), &W::LowbattComb, low_battery},
    {0x51, bit(5), &W::Sleep_timer_checkbox, checked},
    {0x51, bit(7), &W::Error_eduction_checkbox, checked},
    {0x52, codes(12), &W::T_only_msg2, pager_characters},
    {0x5E, codes(12), &W::T_only_msg3, pager_characters},
    {0x6A, codes(12), &W::T_only_msg4, pager_characters},
    {0x76, codes(6), &W::N_canned_msg1, pager_characters},
    {0x7C, codes(6), &W::N_canned_msg2, pager_characters},
    {0x82, codes(6), &W::N_canned_msg3, pager_characters},
    {0x88, codes(6), &W::N_canned_msg4, pager_characters},
    {0x8E, codes(6), &W::N_canned_msg5, pager_characters},
    {0x94, codes(6), &W::N_canned_msg6, pager_characters},
    {0x9A, codes(6), &W::N_canned_msg7, pager_characters},
    {0xA0, codes(6), &W::N_canned_msg8, pager_characters},
    {0xA6, codes(6), &W::N_canned_msg9, pager_characters},
    {0xAC, codes(6), &W::N_canned_msg10, pager_characters},
    {0xB2, codes(6), &W::N_canned_msg11, pager_characters},
    {0xB8, codes(6), &W::N_canned_msg12, pager_characters},
    {0xBE, codes(6), &W::N_canned_msg13, pager_characters},
    {0xC4, codes(6), &W::N_canned_msg14, pager_characters},
    {0xCA, codes(6), &W::N_canned_msg15, pager_characters},
    {0xD0, codes(6), &W::N_canned_msg16, pager_characters},
    {0xD6, codes(6), &W::N_canned_msg17, pager_characters},
    {0xDC, codes(6), &W::N_canned_msg18, pager_characters},
    {0xE2, codes(6), &W::N_canned_msg19, pager_characters},
    {0xE8, codes(6), &W::N_canned_msg20, pager_characters},
    {0xEE, codes(14), &W::Hello_msg, pager_characters},
};

// True when the field's variant holds a pointer to a member of the given control type. A fixed
// field holds std::monostate, so it names no control kind at all.
template <class Control> constexpr bool names_a(const ImageField& field) {
    return std::holds_alternative<Control TMain_Page::*>(field.control);
}

// Pairs each coding with the control kind its build and parse read: a check box for the two check
// codings, a list or radio group for index, an edit for the number and text codings, and nothing
// for fixed.
constexpr bool fits_its_control(const ImageField& field) {
    switch (field.coding) {
    case checked:
    case cleared_when_checked:
        return names_a<form::TCheckBox>(field);
    case index:
        return names_a<form::TComboBox>(field) || names_a<form::TRadioGroup>(field);
    case number:
    case baud_value:
    case digit_bytes:
    case bcd_digits:
    case frequency_digits:
    case pager_characters:
        return names_a<form::TEdit>(field);
    case fixed:
        return std::holds_alternative<std::monostate>(field.control);
    // Every other coding takes a combo box: second_entry, index_plus_one and the alert, urgent
    // call, firmware, step, chip, canned message and low battery codes. A new coding that reads
    // another kind of control needs its own case here, or the assertion rejects it.
    default:
        return names_a<form::TComboBox>(field);
    }
}

// std::ranges::all_of is constexpr in C++20, so the whole table is checked while compiling. A
// mismatch, such as checked paired with an edit, fails the build here instead of throwing
// std::bad_variant_access in control_of.
static_assert(std::ranges::all_of(fields, fits_its_control),
              "each field names a control of the kind its coding takes");

} // namespace

// The span views the static table itself, so it stays valid for the whole run, and callers see the
// entries in the order listed above.
std::span<const ImageField> image_fields() {
    return fields;
}

} // namespace model
