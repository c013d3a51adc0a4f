/*
 * Checks the conversion between the pager's character codes and an edit field's text in both
 * directions, always for six codes.
 */
#include "edit.h"
#include "pager_characters.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

using namespace image;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A canned message field as the window has it: six characters, typed in capitals. Neither
// holds for text that code sets.
class PagerCharacters : public testing::Test {
protected:
    PagerCharacters() {
        message.MaxLength = 6;
        message.CharCase = form::TEditCharCase::UpperCase;
    }

    form::TEdit message;
};

TEST_F(PagerCharacters, CodesReadBackAsTheCharactersTheyStandFor) {
    // Each case is six codes, and code 0x30 pads the tail and reads back as a space.
    const std::pair<Bytes, const char*> cases[] = {
        {{0x1C, 0x14, 0x30, 0x30, 0x30, 0x30}, "ME    "},
        {{0x10, 0x00, 0x11, 0x30, 0x30, 0x30}, "A0B   "},
        {{0x0A, 0x0F, 0x2A, 0x2F, 0x09, 0x29}, ";@[`9Z"},
        {{0x10, 0xCF, 0x11, 0x30, 0x30, 0x30}, "A"}}; // a code that gives character 0 ends it
    for (const auto& [codes, text] : cases) {
        codes_to_text(codes.data(), 6, message);
        EXPECT_EQ(message.Text(), text);
    }
}

TEST_F(PagerCharacters, TextBecomesExactlyNCodes) {
    // Empty text pads all six codes with 0x30, text longer than six is cut to six, and lowercase
    // 'a' and '-' both come out as 0x00.
    const std::pair<const char*, Bytes> cases[] = {
        {"", {0x30, 0x30, 0x30, 0x30, 0x30, 0x30}},
        {"a-Z", {0x00, 0x00, 0x29, 0x30, 0x30, 0x30}},
        {"ABCDEFGH", {0x10, 0x11, 0x12, 0x13, 0x14, 0x15}}};
    for (const auto& [text, codes] : cases) {
        message.SetText(text);
        // The 0xEE guard bytes on either side of the six-code window show that text_to_codes
        // writes exactly n bytes, none before or past them.
        Bytes field(8, 0xEE);
        text_to_codes(field.data() + 1, 6, message);
        EXPECT_EQ(Bytes(field.begin() + 1, field.end() - 1), codes) << text;
        EXPECT_EQ(field.front(), 0xEE);
        EXPECT_EQ(field.back(), 0xEE);
    }
}

} // namespace
