// Code page 1252 both ways: every byte comes back, foreign characters become "?", and the five
// unassigned bytes are C1 controls.
#include "code_page.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace code_page;

namespace {

TEST(CodePage, DecodesEveryRangeOfTheCodePage) {
    // One case each for empty input, ASCII with a tab, the assigned bytes of 0x80-0x9F, the five
    // unassigned ones and the upper half.
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"", u""},
        {"Plain <text>\t", u"Plain <text>\t"},
        {"\x80\x85\x8A\x99\x9F", u"\u20AC\u2026\u0160\u2122\u0178"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xC4\xDF\xE4\xFF", u"\u00A0\u00C4\u00DF\u00E4\u00FF"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Decode(bytes), text) << bytes;
}

TEST(CodePage, EveryByteComesBackAndForeignCharactersBecomeQuestionMarks) {
    std::string every_byte;
    for (int b = 1; b < 0x100; ++b)
        every_byte += static_cast<char>(b);
    // This holds only if ByteOf finds each table entry back at the index that Decode read it from.
    EXPECT_EQ(Encode(Decode(every_byte)), every_byte);
    EXPECT_EQ(Decode("\x80\x8A\x9F\xFF"), u"\u20AC\u0160\u0178\u00FF");
    // The literal is split because a hex escape takes every hex digit after it, and \x80b would
    // read the b as one.
    EXPECT_EQ(Encode(u"a\u20ACb\u0416\u0080"), "a\x80"
                                               "b??");
}

TEST(CodePage, ControlCharactersAreTheC0AndC1ControlsAndDelete) {
    for (char c : {'\x01', '\b', '\x1F', '\x7F', '\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_TRUE(IsControl(c)) << static_cast<int>(static_cast<unsigned char>(c));
    // 0x80 and 0x9F decode to assigned characters, so they are not controls despite their numbers.
    for (char c : {' ', '~', '\x80', '\x9F', '\xA0', '\xFF'})
        EXPECT_FALSE(IsControl(c)) << static_cast<int>(static_cast<unsigned char>(c));
}

} // namespace
