/*
 * Checks StrToFloat's accepted and refused texts and its conversion message, and that FloatToStr
 * writes at most fifteen significant digits with no trailing zeros.
 */
#include "exception.h"
#include "real_convert.h"

#include <gtest/gtest.h>

using namespace form;

// Blanks around the text, a bare leading or trailing point and either exponent letter are all
// accepted; 1e4932 is expected to fit in long double.
TEST(StrToFloat, ReadsDecimalTextWithThePointAsSeparator) {
    const std::pair<const char*, long double> cases[] = {
        {"138.975", 138.975L}, {"150", 150.0L}, {" 1.5 ", 1.5L},  {"-2.25", -2.25L},
        {"+7", 7.0L},          {".5", 0.5L},    {"5.", 5.0L},     {"1e3", 1000.0L},
        {"2.5E-1", 0.25L},     {"0", 0.0L},     {"00025", 25.0L}, {"1e4932", 1e4932L}};
    for (auto [text, value] : cases)
        EXPECT_EQ(StrToFloat(text), value) << text;
}

// Refused texts include a comma separator, an exponent with no digits, inf, nan, hex and 1e5000,
// which is out of range.
TEST(StrToFloat, RefusesWhatIsNoNumberWithTheConversionMessage) {
    for (const char* text : {"", " ", ".", "-", "1,5", "138.:7500", "abc", "1e", "1e+", "inf",
                             "nan", "0x10", "1.2.3", "1 2", "1e5000"}) {
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

// Rounding to fifteen digits gives 0.333333333333333 for 1/3 and a final 7 for 2/3.
// 123456789012345678 becomes 123456789012346000, and 9.9999999999999999 rounds up to "10". Large
// values are written out without an exponent.
TEST(FloatToStr, WritesAtMostFifteenSignificantDigitsWithoutTrailingZeros) {
    const std::pair<long double, const char*> cases[] = {
        {150.0L, "150"},
        {138.975L, "138.975"},
        {150.00624999999999321L, "150.00625"},
        {999.99375L, "999.99375"},
        {0.0L, "0"},
        {-2.5L, "-2.5"},
        {0.000001L, "0.000001"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {1e20L, "100000000000000000000"},
        {123456789012345678.0L, "123456789012346000"},
        {9.9999999999999999L, "10"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(FloatToStr(value), text) << static_cast<double>(value);
}
