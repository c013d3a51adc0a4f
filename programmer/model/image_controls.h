#pragma once

#include "image_layout.h"
#include "main_page.h"
#include "programmer_state.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

namespace model {

// Where each setting of the window lies in the pager's image and how its value is coded: one
// table, walked by build_image to store the settings and by parse_image to set them again.

// How a field holds its control's value.
enum class Coding {
    // Fields within one byte: the value sits in the field's bits, lowest bit first.
    checked,              // check box: 1 = checked
    cleared_when_checked, // check box: 0 = checked, 1 = not checked
    second_entry,         // two-entry list: 1 = its second entry
    index,                // list or radio group: its item index
    index_plus_one,       // list: its item index + 1
    number,               // edit: the integer value of its text; read back in decimal
    baud_value,           // as number, through baud_params
    fixed,                // no control: always the field's value
    // Fields with a coding of their own, in functions of the build and the parse.
    digit_bytes,         // one digit per byte
    bcd_digits,          // packed BCD, high nibble first
    frequency_digits,    // packed BCD of ddd.ddddd without the point; the step list follows it
    pager_characters,    // one pager character code per byte, filled with blanks
    alert_type_code,     // item index, the indexes above 5 plus 2
    alert_reset_code,    // the entry's address bit, "ALL" all four
    alert_duration_code, // the seconds, "32" as 31
    urgent_call_code,    // item index, "ALL" 7
    firmware_version,    // item index; read back any value but 0 as "R2"
    channel_step,        // band code, step code, PLL divider and step reference (calc_pll)
    pll_chip,            // chip code, over two bytes
    canned_msg_command_code,
    low_battery, // the second entry in two bits; read back from the lower one
};

// The bits of a byte that a field takes, or for a field of several bytes the mask of each
// byte and the number of digits or codes it holds.
struct Place {
    std::uint8_t mask = 0xFF;
    int length = 1;
};

constexpr Place bit(int n) {
    return {static_cast<std::uint8_t>(1u << n)};
}

constexpr Place bits(int low, int high) {
    return {static_cast<std::uint8_t>((0xFFu >> (7 - high)) & (0xFFu << low))};
}

constexpr Place whole_byte{};

constexpr Place digits(int n) {
    return {0xFF, n};
}

constexpr Place codes(int n) {
    return {0xFF, n};
}

using ImageControl =
    std::variant<std::monostate, form::TCheckBox TMain_Page::*, form::TComboBox TMain_Page::*,
                 form::TEdit TMain_Page::*, form::TRadioGroup TMain_Page::*>;

struct ImageField {
    int at; // the byte, or the first byte of a field over several
    Place place;
    ImageControl control;
    Coding coding;
    int value = 0; // of a fixed field
};

// The value in a field within one byte.
inline int field_value(const image::PagerImage& bytes, const ImageField& field) {
    return (bytes[field.at] & field.place.mask) >> std::countr_zero(field.place.mask);
}

// Stores the value's low bits in a field within one byte; the byte's other bits stay.
inline void set_field_value(image::PagerImage& bytes, const ImageField& field, int value) {
    const std::uint8_t mask = field.place.mask;
    const auto shifted = static_cast<unsigned>(value) << std::countr_zero(mask);
    bytes[field.at] = static_cast<std::uint8_t>((bytes[field.at] & ~mask) | (shifted & mask));
}

// The baud_params entry of a per-baud value's field.
inline std::size_t baud_entry(const ImageField& field) {
    return static_cast<std::size_t>(field.at - image::baud_values);
}

// The field's control, of the kind that its coding takes.
template <class Control> Control& control_of(TMain_Page& window, const ImageField& field) {
    return window.*std::get<Control TMain_Page::*>(field.control);
}

// Every field of the image that a setting fills, in the order of its bytes. The build and the
// parse walk them in this order, which the window's rules rely on: an address comes before its
// enable box, the firmware before the frequency, and the frequency (whose build puts it on its
// channel grid and whose parse rebuilds the step list for the firmware) before the channel step.
std::span<const ImageField> image_fields();

} // namespace model
