/*
 * Maps edit text to the pager's character codes and back. The blank is 0x30, the digits are 0x00
 * to 0x09 and the capitals 0x10 to 0x29; any other character becomes 0x00, which reads back as
 * "0".
 */
#include "pager_characters.h"

#include "edit.h"
#include "image_fields.h"

#include <algorithm>
#include <string>

namespace image {

namespace {

constexpr std::uint8_t blank_code = 0x30;
// Letters' codes lie this far below their ASCII codes.
constexpr int letter_shift = 0x31;

std::uint8_t code_of(char c) {
    if (c == ' ')
        return blank_code;
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'Z')
        return static_cast<std::uint8_t>(c - letter_shift);
    return 0x00;
}

char character_of(std::uint8_t code) {
    if (code == blank_code)
        return ' ';
    if (code <= 9)
        return static_cast<char>('0' + code);
    // Any other code becomes code + 0x31 cut to a byte: 0x10 gives 'A', and 0xCF gives a character
    // 0.
    return static_cast<char>((code + letter_shift) & 0xFF);
}

} // namespace

void text_to_codes(std::uint8_t* destination, int n, const form::TEdit& edit) {
    const std::string& text = edit.Text();
    const int used = std::min(n, static_cast<int>(text.size()));
    for (int i = 0; i < used; ++i)
        destination[i] = code_of(text[i]);
    // A text shorter than n leaves the rest of the field filled with blank codes.
    std::fill(destination + used, destination + n, blank_code);
}

void codes_to_text(const std::uint8_t* source, int n, form::TEdit& edit) {
    std::string characters(static_cast<std::size_t>(n), ' ');
    std::transform(source, source + n, characters.begin(), character_of);
    // A code 0xCF becomes a character 0 here, so load_field_text ends the text at that code.
    load_field_text(edit, characters);
}

} // namespace image
