/*
 * Parses and formats integers for the form's fields: StrToInt runs ParseInt and turns its false
 * into an EConvertError that quotes the text, while IntToStr writes plain decimal.
 */
#include "convert.h"

#include "exception.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace form {

namespace {

// Leading blanks are allowed, as are a sign and a "$" hexadecimal prefix.
bool ParseInt(std::string_view text, int& value) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    // The sign is taken here, so the first-character check below turns away a second sign such as
    // "+-5", which from_chars would otherwise read as a minus.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    }
    if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text.front())))
        return false;
    // The magnitude is read as long long and range-checked after the sign, so "-$80000000" gives
    // INT32_MIN while "$80000000" fails.
    long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Any unread character, trailing blanks included, fails the parse.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    const long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value < INT32_MIN || signed_value > INT32_MAX)
        return false;
    value = static_cast<int>(signed_value);
    return true;
}

} // namespace

int StrToInt(const std::string& text) {
    int value = 0;
    if (!ParseInt(text, value))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}

} // namespace form
