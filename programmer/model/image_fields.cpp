/*
 * Moves fixed-length digit fields through the shared text_buf: take_field pads a text into it, the
 * two store functions write it into image bytes, and load_field_text puts characters back into an
 * edit.
 */
#include "image_fields.h"

#include "edit.h"
#include "image_layout.h"
#include "pager_image.h"

#include <algorithm>

// Pads on the left with '0' and keeps the first n characters: "42" with n = 4 gives "0042", while
// "12345" gives "1234".
void take_field(const std::string& text, int n) {
    const int length = std::min(n, static_cast<int>(text.size()));
    const int missing = n - length;
    std::fill(text_buf.begin(), text_buf.begin() + missing, '0');
    std::copy(text.begin(), text.begin() + length, text_buf.begin() + missing);
}

void store_digit_bytes(std::uint8_t* destination, int n) {
    for (int i = 0; i < n; ++i)
        destination[i] = static_cast<std::uint8_t>(text_buf[i] - '0');
}

// Packs two digits per byte, the first in the high nibble, so 7 digits fill 3 bytes and the high
// nibble of a fourth.
void store_bcd_digits(std::uint8_t* destination, int n) {
    for (int i = 0; i < n; ++i) {
        std::uint8_t& byte = destination[i / 2];
        if (i % 2 == 0)
            image::set_high_nibble(byte, text_buf[i]);
        else
            image::set_low_nibble(byte, text_buf[i]);
    }
}

void load_field_text(form::TEdit& edit, const char* characters, int n) {
    const std::string text(characters, std::find(characters, characters + n, '\0'));
    edit.Clear();
    edit.SetSelLength(n);
    edit.SetSelText(text);
}
