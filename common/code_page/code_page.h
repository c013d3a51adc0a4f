#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 1252 (Western European), one byte a character: the text of the programmer's fields
// and of the viewer's documents. The desktop speaks Unicode. The five positions of 0x80-0x9F
// that the code page leaves unassigned stand for the C1 controls of the same numbers, as
// Windows has them, so every byte has a character and comes back unchanged.
namespace code_page {

// The byte of one character, or nothing when the code page has no place for it.
std::optional<char> ByteOf(char32_t character);
// A character outside the code page becomes "?".
std::string Encode(std::u16string_view text);
std::u16string Decode(std::string_view bytes);

// A byte that shows nothing: the C0 controls, DEL and the C1 controls.
bool IsControl(char byte);

} // namespace code_page
