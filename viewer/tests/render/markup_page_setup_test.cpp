/*
 * Checks how CMarkupRenderer::Prepare picks plain or markup mode, the page text and background
 * colours, the background brush and the font face from a document's lines, and checks the static
 * helpers ParseHexColor and HexByte. A parameterised suite builds each SetupCase's lines into a
 * store with StoreOf, prepares it with fixed caller settings, and compares what the renderer then
 * reports. Separate tests cover a null list, the state before any Prepare, the seven font slots,
 * and a plain document prepared after a markup one.
 */
#include "line_store_helpers.h"
#include "markup_renderer.h"

#include <gtest/gtest.h>

using namespace lectern::common;
using namespace lectern::lines;
using namespace lectern::render;

namespace {

// The caller colours differ from black, white and default_page, so every expectation shows whether
// Prepare kept the caller's value or put in a default of its own.
constexpr ColorRef caller_text = MakeColorRef(1, 2, 3);
constexpr ColorRef caller_background = MakeColorRef(4, 5, 6);
constexpr ColorRef black = MakeColorRef(0, 0, 0);
constexpr ColorRef white = MakeColorRef(255, 255, 255);
// The background the cases expect when a BODY's BGCOLOR cannot be read as six hex digits; text
// then falls back to black.
constexpr ColorRef default_page = MakeColorRef(255, 255, 226);

// One document and what Prepare should make of it; the name serves both as the gtest case name and
// as the printed value.
struct SetupCase {
    const char* name;
    std::vector<std::string> lines;
    bool markup;
    ColorRef text;
    ColorRef background;
    std::string face;
};

// Printing only the name makes a failing case show its name in gtest's message, not the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& os, const SetupCase& c) {
    return os << c.name;
}

class PrepareTest : public testing::TestWithParam<SetupCase> {};

// Every case expects the same RenderSize{100, 100} from Prepare, whatever the lines hold, and a
// brush whose colour equals the page background.
TEST_P(PrepareTest, ChoosesModeColoursAndFace) {
    const SetupCase& c = GetParam();
    CTextLineList lines = StoreOf(c.lines);
    CMarkupRenderer renderer;
    EXPECT_EQ(renderer.Prepare(&lines, "Caller Face", caller_text, caller_background),
              (RenderSize{100, 100}));
    EXPECT_EQ(renderer.IsMarkup(), c.markup);
    // Per the cases, TEXT takes the first '#' anywhere on the BODY line (TEXT=white
    // BGCOLOR=#FFFFFF gives white text), a name or three-digit value gives black text and
    // default_page, and a later BODY overrides an earlier one while keeping a background it does
    // not set.
    EXPECT_EQ(renderer.GetPageTextColor(), c.text);
    EXPECT_EQ(renderer.GetPageBackgroundColor(), c.background);
    EXPECT_EQ(renderer.GetBackgroundBrush()->colour, c.background);
    // Per the cases, a FONT FACE value naming Courier gives Courier, even alongside Verdana;
    // otherwise Verdana, in any case, gives Verdana and anything else gives Arial. The value ends
    // at the closing quote, and an unquoted value loses its first letter, so FACE=Courier gives
    // Arial.
    EXPECT_EQ(renderer.GetFont(FontSlot::Normal).face, c.face);
}

// Must match the face passed to Prepare in the test body, which every case that sets no face
// expects back.
const std::string caller_face = "Caller Face";

// Per the cases, markup needs a bare "<html>" tag in any case anywhere on a line ("<HTML lang=en>"
// stays plain), and only lines after that line are read for BODY and FONT. A heading tag ends the
// scan, even on the HTML line itself, while <B> does not. Attributes are read only on the BODY
// line, never on the lines after it.
INSTANTIATE_TEST_SUITE_P(
    Documents, PrepareTest,
    testing::Values(
        SetupCase{"EmptyDocument", {}, false, caller_text, caller_background, caller_face},
        SetupCase{"PlainIgnoresTags",
                  {"<BODY TEXT=#FF0000 BGCOLOR=#00FF00>", "<FONT FACE=\"Verdana\">"},
                  false,
                  caller_text,
                  caller_background,
                  caller_face},
        SetupCase{"LowerCaseHtmlMidLine",
                  {"intro <html> more", "<body text=#ff8040 bgcolor=#2040c0>"},
                  true,
                  MakeColorRef(255, 128, 64),
                  MakeColorRef(32, 64, 192),
                  caller_face},
        SetupCase{"HtmlWithAttributesIsPlain",
                  {"<HTML lang=en>", "<BODY TEXT=#FF8040>"},
                  false,
                  caller_text,
                  caller_background,
                  caller_face},
        SetupCase{"BodyColours",
                  {"<HTML>", "<BODY TEXT=#FF8040 BGCOLOR=#2040C0>"},
                  true,
                  MakeColorRef(255, 128, 64),
                  MakeColorRef(32, 64, 192),
                  caller_face},
        SetupCase{"ColourNamesGiveDefaults",
                  {"<HTML>", "<BODY TEXT=red BGCOLOR=blue>"},
                  true,
                  black,
                  default_page,
                  caller_face},
        SetupCase{"TextTakesFirstHashOnLine",
                  {"<HTML>", "<BODY TEXT=white BGCOLOR=#FFFFFF>"},
                  true,
                  white,
                  white,
                  caller_face},
        SetupCase{"ThreeDigitColourGivesDefaults",
                  {"<HTML>", "<BODY TEXT=#FFF>", "<BODY BGCOLOR=#FFF>"},
                  true,
                  black,
                  default_page,
                  caller_face},
        SetupCase{"BodyWithoutAttributesKeepsColours",
                  {"<HTML>", "<BODY>", "TEXT=#FF0000 BGCOLOR=#00FF00"},
                  true,
                  caller_text,
                  caller_background,
                  caller_face},
        SetupCase{"LaterBodyWins",
                  {"<HTML>", "<BODY TEXT=#FF0000>", "<BODY TEXT=#00FF00>"},
                  true,
                  MakeColorRef(0, 255, 0),
                  caller_background,
                  caller_face},
        SetupCase{"LinesBeforeHtmlIgnored",
                  {"<BODY TEXT=#FF0000>", "<FONT FACE=\"Verdana\">", "<HTML>"},
                  true,
                  caller_text,
                  caller_background,
                  caller_face},
        SetupCase{"BodyAfterHeadingIgnored",
                  {"<HTML>", "<H1>Title</H1>", "<BODY TEXT=#FF0000>", "<FONT FACE=\"Verdana\">"},
                  true,
                  caller_text,
                  caller_background,
                  caller_face},
        SetupCase{"HeadingOnHtmlLineEndsScan",
                  {"<HTML><H2>Title", "<BODY TEXT=#FF0000>"},
                  true,
                  caller_text,
                  caller_background,
                  caller_face},
        SetupCase{"BoldBeforeBodyOnSameLineDoesNotEndScan",
                  {"<HTML>", "<B><BODY TEXT=#FF0000>", "<BODY TEXT=#00FF00>"},
                  true,
                  MakeColorRef(0, 255, 0),
                  caller_background,
                  caller_face},
        SetupCase{"FaceCourierNew",
                  {"<HTML>", "<FONT FACE=\"Courier New\">"},
                  true,
                  caller_text,
                  caller_background,
                  "Courier"},
        SetupCase{"FaceVerdana",
                  {"<html>", "<font face=\"verdana\">"},
                  true,
                  caller_text,
                  caller_background,
                  "Verdana"},
        SetupCase{"FaceNamingBothIsCourier",
                  {"<HTML>", "<FONT FACE=\"Verdana, Courier\">"},
                  true,
                  caller_text,
                  caller_background,
                  "Courier"},
        SetupCase{"FaceOtherIsArial",
                  {"<HTML>", "<FONT FACE=\"Times\">"},
                  true,
                  caller_text,
                  caller_background,
                  "Arial"},
        SetupCase{"FaceCutAtQuote",
                  {"<HTML>", "<FONT FACE=\"Times\">Courier</FONT>"},
                  true,
                  caller_text,
                  caller_background,
                  "Arial"},
        SetupCase{"FaceUnquotedLosesFirstLetter",
                  {"<HTML>", "<FONT FACE=Courier>"},
                  true,
                  caller_text,
                  caller_background,
                  "Arial"}),
    [](const testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

// A null list is treated as a plain document: caller colours, and the same RenderSize as any other
// document.
TEST(PrepareTest, MissingListIsPlainWithCallerSettings) {
    CMarkupRenderer renderer;
    EXPECT_EQ(renderer.Prepare(nullptr, "Arial", caller_text, caller_background),
              (RenderSize{100, 100}));
    EXPECT_FALSE(renderer.IsMarkup());
    EXPECT_EQ(renderer.GetPageTextColor(), caller_text);
    EXPECT_EQ(renderer.GetBackgroundBrush()->colour, caller_background);
}

// The renderer's state before any Prepare: a white brush, black text and empty fonts.
TEST(PrepareTest, BeforeFirstPrepareBrushIsWhiteAndFontsEmpty) {
    CMarkupRenderer renderer;
    EXPECT_EQ(renderer.GetBackgroundBrush()->colour, white);
    EXPECT_EQ(renderer.GetPageTextColor(), black);
    EXPECT_TRUE(renderer.GetFont(FontSlot::Normal).IsEmpty());
    EXPECT_TRUE(renderer.GetFont(FontSlot::Bold).IsEmpty());
}

// The caller's face, Courier, loses to FONT FACE in every slot. Heights are negative, headings
// shrink from -32 for H1 to -13 for H5, and Normal and Bold share -12 and differ only in weight,
// 400 against 700.
TEST(PrepareTest, CreatesSevenFontsInTheChosenFace) {
    CTextLineList lines = StoreOf({"<HTML>", "<FONT FACE=\"Verdana\">"});
    CMarkupRenderer renderer;
    renderer.Prepare(&lines, "Courier", black, white);
    const std::vector<std::pair<FontSlot, FontSpec>> expected = {
        {FontSlot::Normal, {"Verdana", -12, 400}}, {FontSlot::H1, {"Verdana", -32, 700}},
        {FontSlot::H2, {"Verdana", -24, 700}},     {FontSlot::H3, {"Verdana", -18, 700}},
        {FontSlot::H4, {"Verdana", -16, 700}},     {FontSlot::H5, {"Verdana", -13, 700}},
        {FontSlot::Bold, {"Verdana", -12, 700}},
    };
    // Streaming the slot number shows which slot failed.
    for (const auto& [slot, font] : expected)
        EXPECT_EQ(renderer.GetFont(slot), font) << static_cast<int>(slot);
}

// Each Prepare sets mode, colours and fonts afresh, so nothing carries over from the markup
// document; H1 is back in the caller's Courier.
TEST(PrepareTest, NextPlainDocumentRestoresCallerSettings) {
    CTextLineList markup =
        StoreOf({"<HTML>", "<BODY TEXT=#FF0000 BGCOLOR=#00FF00>", "<FONT FACE=\"Verdana\">"});
    CTextLineList plain = StoreOf({"just text"});
    CMarkupRenderer renderer;
    renderer.Prepare(&markup, "Courier", caller_text, caller_background);
    ASSERT_TRUE(renderer.IsMarkup());
    renderer.Prepare(&plain, "Courier", caller_text, caller_background);
    EXPECT_FALSE(renderer.IsMarkup());
    EXPECT_EQ(renderer.GetPageTextColor(), caller_text);
    EXPECT_EQ(renderer.GetBackgroundBrush()->colour, caller_background);
    EXPECT_EQ(renderer.GetFont(FontSlot::H1), (FontSpec{"Courier", -32, 700}));
}

struct HexCase {
    std::string text;
    ColorRef expected;
};

// Reads from the first '#', needs six characters after it, else returns the fallback components
// given (9, 8, 7 here), and ignores anything beyond. Trace of "#G1Z0#9": G1 gives 0x01, Z0 gives
// 0x00, #9 gives 0x09.
TEST(ParseHexColorTest, ReadsFirstSixCharactersAfterFirstHash) {
    const std::vector<HexCase> cases = {
        {"", MakeColorRef(9, 8, 7)},
        {"RED", MakeColorRef(9, 8, 7)},
        {"#12345", MakeColorRef(9, 8, 7)},
        {"#123456", MakeColorRef(0x12, 0x34, 0x56)},
        {"=\"#ABCDEF99\">", MakeColorRef(0xAB, 0xCD, 0xEF)},
        {"x#0a0B0c", MakeColorRef(0x0A, 0x0B, 0x0C)},
        {"#FF0000 #00FF00", MakeColorRef(255, 0, 0)},
        // A character that is not a hexadecimal digit counts as 0.
        {"#G1Z0#9", MakeColorRef(0x01, 0x00, 0x09)},
    };
    for (const HexCase& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(CMarkupRenderer::ParseHexColor(text, 9, 8, 7), c.expected) << c.text;
    }
}

// Two characters as the high and low digit, in either case: "7A" is 7 * 16 + 10 = 122.
TEST(HexByteTest, ReadsTwoDigitsInEitherCase) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"00", 0}, {"0f", 15}, {"F0", 240}, {"ff", 255}, {"7A", 122}};
    for (const auto& [pair, value] : cases) {
        std::string text = pair;
        EXPECT_EQ(CMarkupRenderer::HexByte(text), value) << pair;
    }
}

} // namespace
