#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace form {

// The fields hold their text in code page 1252 (Western European), one byte a character, as
// the pager programmer always has; the desktop speaks Unicode. The five positions of 0x80-0x9F
// that the code page leaves unassigned stand for the C1 controls of the same numbers, so every
// byte has a character and comes back unchanged.

// The byte of one character, or nothing when the code page has no place for it.
std::optional<char> CodePageByte(char32_t character);
// A character outside the code page becomes "?".
std::string ToCodePage(std::u16string_view text);
std::u16string FromCodePage(std::string_view text);

// A byte that shows nothing and so is never typed into a field: the C0 controls, DEL and the
// C1 controls.
bool IsControlCharacter(char c);

} // namespace form
