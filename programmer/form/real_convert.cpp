/*
 * Converts between text and long double for the form's number fields. StrToFloat trims the text,
 * takes the sign by hand and lets from_chars read the rest whole. FloatToStr rounds to 15
 * significant digits in scientific form and rebuilds plain decimal from those digits and the
 * exponent.
 */
#include "real_convert.h"

#include "exception.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace form {

namespace {

constexpr int significant_digits = 15;

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

// A decimal number: [sign] digits [. digits] [e [sign] digits]. Names such as "inf" and
// hexadecimal forms are no numbers, so the text after the sign must start with a digit or point.
long double StrToFloat(const std::string& text) {
    std::string_view number = TrimBlanks(text);
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (negative || number.front() == '+'))
        number.remove_prefix(1);
    long double value = 0;
    // Requiring a digit or point here turns away "inf", "nan" and a second sign; values out of
    // range come back from from_chars as an error and also throw.
    const bool decimal = !number.empty() && (number.front() == '.' ||
                                             (number.front() >= '0' && number.front() <= '9'));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (!decimal || error != std::errc() || end != number.data() + number.size())
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return negative ? -value : value;
}

std::string FloatToStr(long double value) {
    // NaN and infinity are handled first because to_chars writes them without the 'e' that the
    // parsing below looks for.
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
    // The leading digit plus the 14 after the point: 138.975 gives "138975000000000" and exponent
    // 2, trimmed to "138975" and then split as "138.975".
    std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string plain = value < 0 ? "-" : "";
    if (exponent < 0) {
        // Below 1 the digits follow -exponent - 1 zeros: 0.05 is "5" with exponent -2, giving
        // "0.05".
        plain += "0." + std::string(-exponent - 1, '0') + digits;
        return plain;
    }
    const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integer_digits)
        return plain + digits + std::string(integer_digits - digits.size(), '0');
    return plain + digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

} // namespace form
