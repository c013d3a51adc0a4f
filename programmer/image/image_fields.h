#pragma once

#include <cstdint>
#include <string>

namespace form {
class TEdit;
}

namespace image {

// Moving the digit fields (serial number, addresses, frequency, password) between the window
// and the image, one field at a time.

// The field's first n characters. A shorter text is taken as filled with "0" in front, as
// leaving the field fills it, so every position holds a character.
std::string take_field(const std::string& text, int n);

// The characters one byte each: the character's code minus that of "0".
void store_digit_bytes(std::uint8_t* destination, const std::string& digits);

// The characters as packed BCD, high nibble first: each digit is the low four bits of its
// character. An odd last digit fills only the high nibble of its byte.
void store_bcd_digits(std::uint8_t* destination, const std::string& digits);

// Puts exactly these characters into the edit the way a field is loaded from an image:
// cleared, then the selection replaced, so its change rule sees both steps. The text ends at
// a character 0.
void load_field_text(form::TEdit& edit, const std::string& characters);

} // namespace image
