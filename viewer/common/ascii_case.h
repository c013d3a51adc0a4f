#pragma once

#include <string>

// Option keywords, font names and markup tags are compared in any letter case; they are
// ASCII, so bytes of code page 1252 above 0x7F never change.
inline std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}
