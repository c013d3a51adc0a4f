/*
 * Converts between code page 1252 bytes and UTF-16 units one for one. Bytes outside 0x80-0x9F keep
 * their number as the character. Bytes inside read the table at their offset from 0x80. ByteOf
 * reverses this by searching the same table, so Decode then Encode returns every byte.
 */
#include "code_page.h"

#include <algorithm>
#include <array>

namespace code_page {

namespace {

// Where code page 1252 departs from Latin-1: the characters of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> c1_range_characters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr unsigned char c1_first = 0x80;
constexpr unsigned char c1_last = 0x9F;

bool InC1Range(char32_t code) {
    return code >= c1_first && code <= c1_last;
}

char16_t CharacterOfByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    // The cast to unsigned char keeps bytes above 0x7F from going negative; byte 0x8A reads entry
    // 10.
    return InC1Range(code) ? c1_range_characters[code - c1_first] : code;
}

} // namespace

std::optional<char> ByteOf(char32_t character) {
    if (character <= 0xFF && !InC1Range(character))
        return static_cast<char>(character);
    const auto* found =
        std::find(c1_range_characters.begin(), c1_range_characters.end(), character);
    if (found == c1_range_characters.end())
        return std::nullopt;
    return static_cast<char>(c1_first + (found - c1_range_characters.begin()));
}

std::string Encode(std::u16string_view text) {
    std::string bytes(text.size(), '?');
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = ByteOf(text[i]).value_or('?');
    return bytes;
}

std::u16string Decode(std::string_view bytes) {
    std::u16string characters(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), characters.begin(), CharacterOfByte);
    return characters;
}

bool IsControl(char byte) {
    const char16_t character = CharacterOfByte(byte);
    // Only the five unassigned bytes decode into 0x80-0x9F; every other table entry lies outside
    // that range.
    return character < 0x20 || character == 0x7F || InC1Range(character);
}

} // namespace code_page
