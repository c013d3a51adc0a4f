#pragma once

#include <string>
#include <string_view>

namespace lectern::common {

// Option keywords, font names and markup tags are compared in any letter case; they are
// ASCII, so bytes of code page 1252 above 0x7F never change.
constexpr char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        c = ToUpperAscii(c);
    return text;
}

// Whether text begins with the upper-case prefix in any letter case.
constexpr bool StartsWithNoCase(std::string_view text, std::string_view upperPrefix) {
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i)
        if (ToUpperAscii(text[i]) != upperPrefix[i])
            return false;
    return true;
}

// The first place at or after from where text holds the upper-case needle in any letter case,
// or npos. A needle that begins with a character other than a letter is found at the speed of
// looking for that character.
inline std::size_t FindNoCase(std::string_view text, std::string_view upperNeedle,
                              std::size_t from = 0) {
    const char first = upperNeedle.front();
    const bool letter = first >= 'A' && first <= 'Z';
    for (std::size_t pos = from; pos < text.size(); ++pos) {
        if (!letter) {
            pos = text.find(first, pos);
            if (pos == std::string_view::npos)
                break;
        }
        if (StartsWithNoCase(text.substr(pos), upperNeedle))
            return pos;
    }
    return std::string_view::npos;
}

} // namespace lectern::common
