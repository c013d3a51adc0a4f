/*
 * Sets the settings window's controls from pager_image, one image field at a time. parse_image
 * walks image_fields() in order, and load_field handles the plain codings (check boxes, indexes,
 * numbers, baud values). It hands every other coding to load_coded, which decodes digit bytes,
 * BCD, the frequency, pager characters and the list codes. Some loaders also set shared state:
 * baud_params, unlisted_step_code, and pll_chip_unlisted through set_pll_chip_code.
 */
#include "parse_image.h"

#include "convert.h"
#include "image_controls.h"
#include "image_fields.h"
#include "image_layout.h"
#include "main_page.h"
#include "pager_characters.h"
#include "pager_image.h"
#include "pll_chip.h"
#include "programmer_state.h"

#include <algorithm>
#include <iterator>

namespace model {

using namespace image;

namespace {

// Position in the frequency's digit string where the decimal point is inserted, so the digits
// "148625" would read "148.625".
constexpr int frequency_point = 3;

int value_of(const ImageField& field) {
    return field_value(pager_image, field);
}

// ORs in 0x30, so values 0 to 9 give '0' to '9', e.g. 7 | 0x30 = 0x37, '7'.
char digit_character(int value) {
    return static_cast<char>(value | 0x30);
}

// Packed BCD digits, high nibble first, as characters; nibbles 10 to 15 give ":" to "?".
std::string bcd_digits(const std::uint8_t* source, int n) {
    // n counts digits, not bytes: digit i comes from byte i / 2. For example, bytes 0x14 0x86 with
    // n = 3 give "148", and the low nibble of the last byte is not read.
    std::string digits;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t byte = source[i / 2];
        digits += digit_character(i % 2 == 0 ? image::high_nibble(byte) : image::low_nibble(byte));
    }
    return digits;
}

form::TComboBox& list(TMain_Page& w, const ImageField& field) {
    return control_of<form::TComboBox>(w, field);
}

// A field whose control is a radio-group member pointer sets that group; any other field's control
// is taken as a combo box.
void set_item_index(TMain_Page& w, const ImageField& field, int index) {
    if (const auto* group = std::get_if<form::TRadioGroup TMain_Page::*>(&field.control))
        return (w.**group).SetItemIndex(index);
    list(w, field).SetItemIndex(index);
}

form::TEdit& edit(TMain_Page& w, const ImageField& field) {
    return control_of<form::TEdit>(w, field);
}

// The position of a code in its table; a code not in it leaves the list as it was.
template <std::size_t size>
void select_by_code(form::TComboBox& list, const std::array<std::uint8_t, size>& codes, int code) {
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found != codes.end())
        list.SetItemIndex(static_cast<int>(std::distance(codes.begin(), found)));
}

void load_baud_value(TMain_Page& w, const ImageField& field) {
    const int value = value_of(field);
    // The value goes into its baud_params entry, cast to its low eight bits, as well as into the
    // edit.
    baud_params[baud_entry(field)] = static_cast<std::uint8_t>(value);
    edit(w, field).SetText(form::IntToStr(value));
}

void load_digit_bytes(TMain_Page& w, const ImageField& field) {
    std::string digits;
    for (int i = 0; i < field.place.length; ++i)
        digits += digit_character(pager_image[static_cast<std::size_t>(field.at + i)]);
    load_field_text(edit(w, field), digits);
}

// The step list is rebuilt for the firmware loaded before, and the frequency goes onto the
// grid of its first entry.
void load_frequency(TMain_Page& w, const ImageField& field) {
    std::string text = bcd_digits(&pager_image[field.at], field.place.length);
    // The text needs at least three digits, since std::string::insert throws std::out_of_range for
    // a position past the end.
    text.insert(frequency_point, 1, '.');
    load_field_text(edit(w, field), text);
    w.FirmwareVerChange();
}

void load_alert_reset(TMain_Page& w, const ImageField& field) {
    const int code = value_of(field);
    // Code 0x0F is tested before the table and always selects entry 5.
    if (code == 0x0F)
        return list(w, field).SetItemIndex(5);
    select_by_code(list(w, field), alert_reset_codes, code);
}

void load_alert_duration(TMain_Page& w, const ImageField& field) {
    const int seconds = value_of(field);
    // 31 and 32 both select entry 6 without searching the table.
    if (seconds == 31 || seconds == 32)
        return list(w, field).SetItemIndex(6);
    select_by_code(list(w, field), alert_duration_codes, seconds);
}

// Bits 2 and 6 of the byte hold the step code.
void load_channel_step(TMain_Page& w, const ImageField& field) {
    const std::uint8_t byte = pager_image[field.at];
    // Bit 2 is the low bit of the code and bit 6 the high bit, giving 0 to 3: the byte 0x44 gives
    // 1 + 2 = 3.
    const int code = image::bit(byte, 2) + 2 * image::bit(byte, 6);
    unlisted_step_code = code;
    // With offset 2, codes 0 and 1 give a negative index, so no entry shows, while
    // unlisted_step_code keeps the code.
    list(w, field).SetItemIndex(code - step_table_offset);
}

void load_pll_chip(TMain_Page& w, const ImageField& field) {
    // A nonzero field value selects the chip without an entry; otherwise bit 2 of the hand_coding
    // byte picks chip 0 or 1.
    set_pll_chip_code(w, value_of(field) ? pll_chip_without_entry
                                         : image::bit(pager_image[image::hand_coding], 2));
}

void load_coded(TMain_Page& w, const ImageField& field) {
    const int value = value_of(field);
    switch (field.coding) {
    case Coding::digit_bytes:
        return load_digit_bytes(w, field);
    case Coding::bcd_digits:
        return load_field_text(edit(w, field),
                               bcd_digits(&pager_image[field.at], field.place.length));
    case Coding::frequency_digits:
        return load_frequency(w, field);
    case Coding::pager_characters:
        return codes_to_text(&pager_image[field.at], field.place.length, edit(w, field));
    case Coding::alert_type_code:
        // Codes above 5 move down two places in the list: code 8 selects index 6.
        return list(w, field).SetItemIndex(value > 5 ? value - 2 : value);
    case Coding::alert_reset_code:
        return load_alert_reset(w, field);
    case Coding::alert_duration_code:
        return load_alert_duration(w, field);
    case Coding::urgent_call_code:
        // Code 7 selects entry 5; every other code is used as the index itself.
        return list(w, field).SetItemIndex(value == 7 ? 5 : value);
    case Coding::firmware_version:
        return list(w, field).SetItemIndex(value == 0 ? 0 : 1);
    case Coding::channel_step:
        return load_channel_step(w, field);
    case Coding::pll_chip:
        return load_pll_chip(w, field);
    case Coding::canned_msg_command_code:
        return select_by_code(list(w, field), canned_msg_command_codes, value);
    case Coding::low_battery:
        return list(w, field).SetItemIndex(value & 1);
    default:
        return;
    }
}

void load_field(TMain_Page& w, const ImageField& field) {
    const int value = value_of(field);
    switch (field.coding) {
    case Coding::checked:
        return control_of<form::TCheckBox>(w, field).SetChecked(value != 0);
    case Coding::cleared_when_checked:
        return control_of<form::TCheckBox>(w, field).SetChecked(value == 0);
    case Coding::second_entry:
    case Coding::index:
        return set_item_index(w, field, value);
    case Coding::index_plus_one:
        // A stored 1 selects the first entry, so a stored 0 gives index -1.
        return list(w, field).SetItemIndex(value - 1);
    case Coding::number:
        return edit(w, field).SetText(form::IntToStr(value));
    case Coding::baud_value:
        return load_baud_value(w, field);
    case Coding::fixed:
        return;
    default:
        return load_coded(w, field);
    }
}

} // namespace

void parse_image(TMain_Page& w) {
    for (const ImageField& field : image_fields())
        load_field(w, field);
    // Reads the model list after every field is loaded: 1, the "Z4V" texts, only when its first
    // entry is selected.
    model_variant = w.ModelCB.ItemIndex() == 0 ? 1 : 0;
}

} // namespace model
