#include "real_convert.h"

#include "exception.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace form {

namespace {

constexpr int significant_digits = 15;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// True when the text is a decimal number: [sign] digits [. digits] [e [sign] digits], with at
// least one digit before the exponent. Names such as "inf" and hexadecimal forms are no numbers.
bool IsDecimalNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integer_end = SkipDigits(text, at);
    std::size_t digits = integer_end - at;
    at = integer_end;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction_end = SkipDigits(text, at + 1);
        digits += fraction_end - at - 1;
        at = fraction_end;
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponent_end = SkipDigits(text, at);
        if (exponent_end == at)
            return false;
        at = exponent_end;
    }
    return at == text.size();
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

long double StrToFloat(const std::string& text) {
    std::string_view number = TrimBlanks(text);
    long double value = 0;
    bool valid = IsDecimalNumber(number);
    if (valid) {
        const bool negative = number.front() == '-';
        if (number.front() == '+' || negative)
            number.remove_prefix(1);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(),
                                                  value, std::chars_format::general);
        valid = error == std::errc() && end == number.data() + number.size();
        if (negative)
            value = -value;
    }
    if (!valid)
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

std::string FloatToStr(long double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // Round to 15 significant digits first: "d.dddddddddddddde+x".
    char scientific[64];
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                      std::chars_format::scientific, significant_digits - 1);
    const std::string_view text(scientific, result.ptr - scientific);
    const std::size_t e = text.find('e');
    std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string plain = value < 0 ? "-" : "";
    if (exponent < 0) {
        plain += "0." + std::string(-exponent - 1, '0') + digits;
        return plain;
    }
    const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integer_digits)
        return plain + digits + std::string(integer_digits - digits.size(), '0');
    return plain + digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

} // namespace form
