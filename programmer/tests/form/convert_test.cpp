/*
 * Checks that StrToInt accepts signed decimal and $-prefixed hex text ($1F is 31), and that each
 * refused text raises EConvertError with the quoted text in its message.
 */
#include "convert.h"
#include "exception.h"

#include <gtest/gtest.h>

using namespace form;

TEST(StrToInt, ReadsSignedDecimalAndHexText) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},    {"2004000", 2004000},      {"-12", -12}, {"+7", 7}, {" 12", 12},
        {"$1F", 31}, {"2147483647", 2147483647}};
    for (auto [text, value] : cases)
        EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RefusesWhatIsNoIntegerWithTheConversionMessage) {
    // 2147483648 is one past the int maximum; a trailing blank is refused although a leading one
    // is accepted.
    for (const char* text : {"", " ", "12a", "1.5", "-", "2147483648", "12 "}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
