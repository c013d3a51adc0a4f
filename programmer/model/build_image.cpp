#include "build_image.h"

#include "calc_pll.h"
#include "convert.h"
#include "image_checksum.h"
#include "image_controls.h"
#include "image_fields.h"
#include "image_layout.h"
#include "main_page.h"
#include "pager_characters.h"
#include "pager_image.h"
#include "pll_chip.h"
#include "programmer_state.h"

namespace model {

using namespace image;

namespace {

constexpr int frequency_point = 3;

void store(const ImageField& field, int value) {
    set_field_value(pager_image, field, value);
}

bool checked(TMain_Page& w, const ImageField& field) {
    return control_of<form::TCheckBox>(w, field).Checked();
}

int list_index(TMain_Page& w, const ImageField& field) {
    return control_of<form::TComboBox>(w, field).ItemIndex();
}

int item_index(TMain_Page& w, const ImageField& field) {
    if (const auto* group = std::get_if<form::TRadioGroup TMain_Page::*>(&field.control))
        return (w.**group).ItemIndex();
    return list_index(w, field);
}

const form::TEdit& edit(TMain_Page& w, const ImageField& field) {
    return control_of<form::TEdit>(w, field);
}

int number(TMain_Page& w, const ImageField& field) {
    return form::StrToInt(edit(w, field).Text());
}

// The field's first characters; a shorter text counts as filled with "0" in front.
std::string digit_characters(TMain_Page& w, const ImageField& field) {
    return take_field(edit(w, field).Text(), field.place.length);
}

// The per-baud values are taken before any field is stored, so that one that holds no number
// stops the build first.
void take_baud_params(TMain_Page& w) {
    for (const ImageField& field : image_fields())
        if (field.coding == Coding::baud_value)
            baud_params[baud_entry(field)] = static_cast<std::uint8_t>(number(w, field) & 0xFF);
}

// The frequency is first brought onto its channel grid; its digits go without the point.
void store_frequency(TMain_Page& w, const ImageField& field) {
    w.FrequencyExit();
    std::string digits = take_field(edit(w, field).Text(), field.place.length + 1);
    digits.erase(frequency_point, 1);
    store_bcd_digits(&pager_image[field.at], digits);
}

// "T only", "V only" and "T+V" skip the codes 6 and 7; no entry (index -1, taken as unsigned)
// counts as above them too.
int alert_type_code(int index) {
    return static_cast<unsigned>(index) > 5 ? index + 2 : index;
}

int alert_reset_code(int index) {
    return index >= 0 && index < 5 ? alert_reset_codes[index] : 0x0F;
}

// The pager takes 31 for 32 seconds.
int alert_duration_code(TMain_Page& w, const ImageField& field) {
    const int seconds = form::StrToInt(control_of<form::TComboBox>(w, field).Text()) & 0xFF;
    return seconds == 32 ? 31 : seconds;
}

// "ALL" is 7; any other entry is its index.
int urgent_call_code(int index) {
    return index == 5 ? 7 : index;
}

// Code 2 has a bit of its own in 0x46; codes 0 and 1 go to 0x47 bit 2.
void store_pll_chip(TMain_Page& w, const ImageField& field) {
    const int chip = pll_chip_code(w);
    store(field, chip == pll_chip_without_entry);
    image::set_bit(pager_image[image::hand_coding], 2,
                   chip != pll_chip_without_entry && (chip & 1));
}

// No entry stores nothing.
void store_canned_msg_command(TMain_Page& w, const ImageField& field) {
    const int index = list_index(w, field);
    if (index >= 0 && index < static_cast<int>(canned_msg_command_codes.size()))
        store(field, canned_msg_command_codes[index]);
}

void store_coded(TMain_Page& w, const ImageField& field) {
    switch (field.coding) {
    case Coding::digit_bytes:
        return store_digit_bytes(&pager_image[field.at], digit_characters(w, field));
    case Coding::bcd_digits:
        return store_bcd_digits(&pager_image[field.at], digit_characters(w, field));
    case Coding::frequency_digits:
        return store_frequency(w, field);
    case Coding::pager_characters:
        return text_to_codes(&pager_image[field.at], field.place.length, edit(w, field));
    case Coding::alert_type_code:
        return store(field, alert_type_code(list_index(w, field)));
    case Coding::alert_reset_code:
        return store(field, alert_reset_code(list_index(w, field)));
    case Coding::alert_duration_code:
        return store(field, alert_duration_code(w, field));
    case Coding::urgent_call_code:
        return store(field, urgent_call_code(list_index(w, field)));
    case Coding::firmware_version:
        return store(field, list_index(w, field));
    case Coding::channel_step:
        return calc_pll(w);
    case Coding::pll_chip:
        return store_pll_chip(w, field);
    case Coding::canned_msg_command_code:
        return store_canned_msg_command(w, field);
    case Coding::low_battery:
        return store(field, list_index(w, field) == 1 ? 3 : 0);
    default:
        return;
    }
}

void store_field(TMain_Page& w, const ImageField& field) {
    switch (field.coding) {
    case Coding::checked:
        return store(field, checked(w, field));
    case Coding::cleared_when_checked:
        return store(field, !checked(w, field));
    case Coding::second_entry:
        return store(field, list_index(w, field) == 1);
    case Coding::index:
        return store(field, item_index(w, field));
    case Coding::index_plus_one:
        return store(field, list_index(w, field) + 1);
    case Coding::number:
        return store(field, number(w, field));
    case Coding::baud_value:
        return store(field, baud_params[baud_entry(field)]);
    case Coding::fixed:
        return store(field, field.value);
    default:
        return store_coded(w, field);
    }
}

} // namespace

void build_image(TMain_Page& w) {
    clear_image();
    take_baud_params(w);
    for (const ImageField& field : image_fields())
        store_field(w, field);
    store_image_checksum(pager_image);
}

} // namespace model
