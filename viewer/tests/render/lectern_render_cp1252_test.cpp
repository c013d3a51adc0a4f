/*
 * Checks DecodeCp1252 with one case per range: empty input, plain ASCII, the assigned bytes of
 * 0x80 to 0x9F, that block's unassigned bytes that pass through as the same code unit, and 0xA0 to
 * 0xFF.
 */
#include "cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252Test, DecodesEveryRangeOfTheCodePage) {
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"", u""},
        {"Plain <text>\t", u"Plain <text>\t"},
        {"\x80\x85\x8A\x99\x9F", u"\u20AC\u2026\u0160\u2122\u0178"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xC4\xDF\xE4\xFF", u"\u00A0\u00C4\u00DF\u00E4\u00FF"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DecodeCp1252(bytes), text) << bytes;
}

} // namespace
