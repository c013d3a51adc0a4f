/*
 * Checks the packed BCD digits of the four addresses and then the frequency, nibble by nibble with
 * the high nibble first. It returns the refusal for the first field holding a nibble above 9, or
 * an empty string.
 */
#include "image_digits.h"

#include "image_layout.h"

namespace image {

namespace {

bool bcd_digits_valid(const std::uint8_t* bytes, int digits) {
    for (int i = 0; i < digits; ++i) {
        // Digit i lies in byte i / 2: the high nibble when i is even, the low nibble when it is
        // odd.
        const int nibble = i % 2 == 0 ? high_nibble(bytes[i / 2]) : low_nibble(bytes[i / 2]);
        if (nibble > 9)
            return false;
    }
    return true;
}

std::string refusal(const std::string& field) {
    return "Image error: the " + field + " holds a character that is not a digit. " +
           "Nothing was loaded.";
}

} // namespace

std::string image_digits_error(const PagerImage& image) {
    for (int row = 0; row < 4; ++row)
        if (!bcd_digits_valid(&image[addresses + address_size * row], address_length))
            return refusal("address " + std::to_string(row + 1));
    // Nine field characters less the point leave eight digits.
    if (!bcd_digits_valid(&image[frequency], frequency_length - 1))
        return refusal("frequency");
    return {};
}

} // namespace image
