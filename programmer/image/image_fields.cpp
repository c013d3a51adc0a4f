/*
 * Moves the digit fields between text and image bytes.
 */
#include "image_fields.h"

#include "edit.h"
#include "image_layout.h"

#include <algorithm>

namespace image {

std::string take_field(const std::string& text, int n) {
    const auto length = std::min(static_cast<std::size_t>(n), text.size());
    // "12" taken at n = 4 gives "0012", and "123456" gives "1234".
    return std::string(static_cast<std::size_t>(n) - length, '0') + text.substr(0, length);
}

void store_digit_bytes(std::uint8_t* destination, const std::string& digits) {
    for (std::size_t i = 0; i < digits.size(); ++i)
        destination[i] = static_cast<std::uint8_t>(digits[i] - '0');
}

void store_bcd_digits(std::uint8_t* destination, const std::string& digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Only the nibbles that the digits name change; with an odd count, the last byte keeps its
        // low nibble.
        std::uint8_t& byte = destination[i / 2];
        if (i % 2 == 0)
            image::set_high_nibble(byte, digits[i]);
        else
            image::set_low_nibble(byte, digits[i]);
    }
}

void load_field_text(form::TEdit& edit, const std::string& characters) {
    // Only the characters before the first character 0 are put into the edit.
    const std::string text(characters.begin(),
                           std::find(characters.begin(), characters.end(), '\0'));
    edit.Clear();
    // The selection is as long as the whole field, even when the text is shorter.
    edit.SetSelLength(static_cast<int>(characters.size()));
    edit.SetSelText(text);
}

} // namespace image
