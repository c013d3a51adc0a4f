#pragma once

#include <string>
#include <string_view>

// The viewer's documents are ANSI code page 1252 bytes; the screen wants Unicode.
std::u16string DecodeCp1252(std::string_view bytes);
