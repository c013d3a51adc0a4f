/*
 * Checks EntityRun, which replaces the markup entities in a run of text, against a slow reference
 * that does one replacement at a time under the markup rule. Hand-picked and random inputs must
 * give the same result, including the 257-replacement limit and near-misses such as missing
 * semicolons or wrong case. Plain mode replaces nothing, and Drawn must give the shown text for
 * any range of offsets into the original.
 */
#include "markup_entities.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace lectern::render;

namespace {

// The order matters for the reference: earlier entries are tried first in every round.
const std::vector<std::pair<std::string, char>> table = {
    {"&Auml;", '\xC4'},  {"&auml;", '\xE4'}, {"&Ouml;", '\xD6'},
    {"&ouml;", '\xF6'},  {"&Uuml;", '\xDC'}, {"&uuml;", '\xFC'},
    {"&szlig;", '\xDF'}, {"&lt;", '<'},      {"&gt;", '>'},
};

// The replacements as the markup mode defines them: the first entity of the table that occurs
// anywhere is replaced at its first occurrence, and the search starts again, 257 times at most.
std::string ReplaceOneByOne(std::string text) {
    // Each round makes one replacement: the first table entry found anywhere is replaced at its
    // first occurrence. For example, "&gt;&lt;" has its &lt; replaced before its &gt;.
    for (int replaced = 0; replaced < 257; ++replaced) {
        bool found = false;
        for (const auto& [name, character] : table) {
            const auto at = text.find(name);
            if (at != std::string::npos) {
                text.replace(at, name.size(), 1, character);
                found = true;
                break;
            }
        }
        if (!found)
            break;
    }
    return text;
}

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string Drawn(const std::string& text) {
    // Drawn over the whole range [0, size) gives the fully replaced text.
    return EntityRun(text, true).Drawn(0, text.size());
}

TEST(EntityRunTest, MatchesOneByOneReplacement) {
    const std::vector<std::string> cases = {
        "",
        "no entities & none; here",
        "&lt;B&gt;x &Auml;rger &uuml;ber &szlig;",
        "&LT;&Auml &amp;lt; &&lt;; &lt&gt;",
        Repeat("&lt;", 300),
        Repeat("&lt;", 250) + Repeat("&Auml;", 10),
        Repeat("&gt;&lt;", 200) + "&szlig;",
        Repeat("&auml;", 257) + "&Auml;",
        Repeat("&uuml;&Uuml;&ouml;&Ouml;x", 100),
    };
    for (const std::string& text : cases)
        EXPECT_EQ(Drawn(text), ReplaceOneByOne(text)) << text.substr(0, 60);
}

TEST(EntityRunTest, MatchesOneByOneReplacementOnRandomRuns) {
    const std::vector<std::string> pieces = {"&lt;",   "&gt;",   "&Auml;", "&auml;",  "&Ouml;",
                                             "&ouml;", "&Uuml;", "&uuml;", "&szlig;", "&",
                                             "l",      "t;",     ";",      "x",       "&szlig"};
    // A fixed seed gives the same 300 inputs on every run. With up to 1199 pieces, the limit is
    // often reached, and fragments such as "&", "l" and "t;" can join into entities across pieces.
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 1200);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % pieces.size()];
        ASSERT_EQ(Drawn(text), ReplaceOneByOne(text)) << "round " << round;
    }
}

TEST(EntityRunTest, PlainModeReplacesNothing) {
    const std::string text = "&lt;&Auml;&gt;";
    EXPECT_EQ(EntityRun(text, false).Drawn(0, text.size()), text);
}

TEST(EntityRunTest, DrawsAnyStretchBetweenCharacters) {
    const std::string text = "a&lt;b&Auml;c";
    const EntityRun run(text, true);
    // Offsets refer to the original text: [1, 5) is "&lt;" and comes out as one byte, and [5, 12)
    // covers "b&Auml;".
    EXPECT_EQ(run.Drawn(1, 5), "<");
    EXPECT_EQ(run.Drawn(5, 12), "b\xC4");
    EXPECT_EQ(run.Drawn(12, 13), "c");
}

} // namespace
