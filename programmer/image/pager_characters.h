#pragma once

#include <cstdint>

namespace form {
class TEdit;
}

namespace image {

// The pager's display characters: blank 0x30, digits 0x00 to 0x09, capitals A to Z 0x10 to
// 0x29. A message field of n codes holds its text from the front, filled with blanks.

// Writes the edit's text as exactly n codes (at most its first n characters); a character the
// pager cannot show is stored as 0x00.
void text_to_codes(std::uint8_t* destination, int n, const form::TEdit& edit);

// Replaces the edit's text by the n characters of the n codes; a code outside the table gives
// the character its code stands for after the letters' shift, and ends the text where that
// is the character 0.
void codes_to_text(const std::uint8_t* source, int n, form::TEdit& edit);

} // namespace image
