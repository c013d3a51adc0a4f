/*
 * Checks what CMarkupRenderer draws on a recording device context: every text run with its
 * position, font and colour, the background fill, and the page size returned. DrawnDocument
 * prepares the renderer on the given lines and draws them once, with fixed metrics: the normal
 * font is 6 pixels a byte and 15 high. A first line beginning with <HTML>, in either case, selects
 * markup mode, while "<HTML lang=x>" leaves the document plain. In markup mode nothing shows
 * before the body tag, and the tag state carries from line to line.
 */
#include "render_fixture.h"

#include <gtest/gtest.h>

using namespace lectern::common;
using namespace lectern::render;

namespace {

using TextRun = CRecordingDeviceContext::TextRun;

// Checks the run count first, then compares each run field by field, tracing the run index and
// text so a failure names the run.
void ExpectRuns(const std::vector<TextRun>& actual, const std::vector<TextRun>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i) + " \"" + expected[i].text + "\"");
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_EQ(actual[i].x, expected[i].x);
        EXPECT_EQ(actual[i].y, expected[i].y);
        EXPECT_EQ(actual[i].font, expected[i].font);
        EXPECT_EQ(actual[i].colour, expected[i].colour);
    }
}

TEST(DrawTest, PlainDocumentShowsTagsAndEntitiesAsWritten) {
    DrawnDocument doc({"<HTML lang=x>", "<B>a &lt; b</B>", "", "x"});
    // Normal font: 6 pixels a byte, 15 high; an empty line takes 16.
    ExpectRuns(doc.dc.runs, {{5, 0, "<HTML lang=x>", normal_font, page_text},
                             {5, 15, "<B>a &lt; b</B>", normal_font, page_text},
                             {5, 46, "x", normal_font, page_text}});
    // Width is 5 + 15 bytes × 6 + 10, from the widest line "<B>a &lt; b</B>". Height is three
    // 15-pixel lines plus one 16-pixel empty line plus 10, which is also why "x" starts at 46.
    EXPECT_EQ(doc.size, (RenderSize{5 + 15 * 6 + 10, 15 + 15 + 16 + 15 + 10}));
}

TEST(DrawTest, FillsRectWithPageBackgroundAndDrawsTransparently) {
    DrawnDocument doc({"text"});
    ASSERT_EQ(doc.dc.fills.size(), 1u);
    // A single fill covers the whole 640 by 480 area in the page background colour.
    EXPECT_EQ(doc.dc.fills[0].rect, (RenderRect{0, 0, 640, 480}));
    EXPECT_EQ(doc.dc.fills[0].colour, page_background);
    EXPECT_TRUE(doc.dc.transparent);
}

TEST(DrawTest, EmptyDocumentDrawsOnlyTheBackground) {
    DrawnDocument doc({});
    EXPECT_TRUE(doc.dc.runs.empty());
    EXPECT_EQ(doc.dc.fills.size(), 1u);
    // An empty document still gets 10 added on each axis, giving 10 by 10.
    EXPECT_EQ(doc.size, (RenderSize{10, 10}));
}

TEST(DrawTest, WidthIsWidestRightEdgeWithMarginPlusTen) {
    DrawnDocument doc({"<HTML><BODY>", "abc", "<B>abcdef</B>", "abcd"});
    // Tags take no width, and bold is 7 pixels a byte, so "abcdef" ends at 5 + 42 = 47, past
    // "abcd" at 29; the width is 57.
    EXPECT_EQ(doc.size.cx, 5 + 6 * 7 + 10);
}

TEST(DrawTest, MarkupWithoutBodyTagShowsNothingButCountsEmptyLines) {
    DrawnDocument doc({"<HTML>", "", "text <B>bold</B>", ""});
    EXPECT_TRUE(doc.dc.runs.empty());
    // Only the two empty lines add height, 16 each; the lines with text add nothing because the
    // body tag never came.
    EXPECT_EQ(doc.size, (RenderSize{10, 16 + 16 + 10}));
}

TEST(DrawTest, TextBeforeBodyTagOnItsLineIsHidden) {
    // Lower-case tags work as well, and only the text after the body tag on its line is drawn.
    DrawnDocument doc({"<html>", "hidden<body bgcolor=#ffffff>shown"});
    ExpectRuns(doc.dc.runs, {{5, 0, "shown", normal_font, page_text}});
}

TEST(DrawTest, LineOfOnlyTagsAddsNoHeight) {
    DrawnDocument doc({"<HTML><BODY>", "<B></B>", "next"});
    // "<B></B>" adds no height, so "next" is drawn at y 0.
    ExpectRuns(doc.dc.runs, {{5, 0, "next", normal_font, page_text}});
}

TEST(DrawTest, HeadingFontCarriesAcrossLinesUntilClosingTag) {
    DrawnDocument doc({"<HTML><BODY>", "<H1>Title", "more", "</H1>after"});
    // H1: 35 pixels high.
    ExpectRuns(doc.dc.runs, {{5, 0, "Title", h1_font, page_text},
                             {5, 35, "more", h1_font, page_text},
                             {5, 70, "after", normal_font, page_text}});
    // The last line returns to the normal font, starts at 70 and adds 15.
    EXPECT_EQ(doc.size.cy, 70 + 15 + 10);
}

TEST(DrawTest, ClosingTagAlwaysReturnsToNormalFont) {
    // The closing </b> inside the h2 goes back to the normal font, not to h2, so " tail" is
    // normal. The x values follow from the widths: 5 + 5 × 13 = 70, and 70 + 4 × 7 = 98.
    DrawnDocument doc({"<HTML><BODY>", "<h2>Head <b>bold</b> tail</h2>", "next"});
    // H2 is 13 pixels a byte and 27 high, bold 7 a byte; runs share their top edge.
    ExpectRuns(doc.dc.runs, {{5, 0, "Head ", h2_font, page_text},
                             {70, 0, "bold", bold_font, page_text},
                             {98, 0, " tail", normal_font, page_text},
                             {5, 27, "next", normal_font, page_text}});
}

TEST(DrawTest, FontColourUntilClosingFontTagReturnsToBodyText) {
    // The colour lasts across lines until </FONT>, which returns to the BODY TEXT colour rather
    // than page_text; "page" starts at 5 + 5 × 6 = 35.
    DrawnDocument doc(
        {"<HTML><BODY TEXT=#102030>", "<FONT COLOR=#00ff80>green", "still</FONT>page"});
    const ColorRef green = MakeColorRef(0, 255, 128);
    const ColorRef body = MakeColorRef(0x10, 0x20, 0x30);
    ExpectRuns(doc.dc.runs, {{5, 0, "green", normal_font, green},
                             {5, 15, "still", normal_font, green},
                             {35, 15, "page", normal_font, body}});
}

TEST(DrawTest, FontColourWithoutHashTakesLaterHashOrBlack) {
    // For a colour without #, the next # later on the line is used, here the drawn text "#FF0000"
    // itself; when none follows, the colour is black.
    DrawnDocument doc({"<HTML><BODY TEXT=#102030>", "<FONT COLOR=red>a #FF0000</FONT>",
                       "<FONT COLOR=red>b</FONT>"});
    ExpectRuns(doc.dc.runs, {{5, 0, "a #FF0000", normal_font, MakeColorRef(255, 0, 0)},
                             {5, 15, "b", normal_font, MakeColorRef(0, 0, 0)}});
}

TEST(DrawTest, TagsWithOtherAttributesAreConsumedWithoutEffect) {
    // Each of these tags changes neither font nor colour, so each run simply advances by 6 pixels.
    DrawnDocument doc({"<HTML><BODY>", "<FONT SIZE=2 COLOR=#FF0000>x<H1 ALIGN=center>y<P>z"});
    ExpectRuns(doc.dc.runs, {{5, 0, "x", normal_font, page_text},
                             {11, 0, "y", normal_font, page_text},
                             {17, 0, "z", normal_font, page_text}});
}

TEST(DrawTest, LessThanFollowedByBlankMakesRestOfLineText) {
    // In both lines the <B> after the stray < is drawn as text, and bold never starts.
    DrawnDocument doc({"<HTML><BODY>", "a < b <B>c", "<3 <B>d"});
    ExpectRuns(doc.dc.runs, {{5, 0, "a < b <B>c", normal_font, page_text},
                             {5, 15, "<3 <B>d", normal_font, page_text}});
}

TEST(DrawTest, TagWithoutClosingBracketDropsRestOfLine) {
    DrawnDocument doc({"<HTML><BODY>", "x<B>y<I oops", "next"});
    ExpectRuns(doc.dc.runs, {{5, 0, "x", normal_font, page_text},
                             {11, 0, "y", bold_font, page_text},
                             {5, 15, "next", bold_font, page_text}});
}

TEST(DrawTest, EntitiesAreReplacedInTextOnly) {
    // Entity names are case-sensitive and need the semicolon, so &LT; and &Auml stay as written;
    // tags produced by &lt; and &gt; are only drawn.
    DrawnDocument doc(
        {"<HTML><BODY>", "&lt;B&gt;x", "&Auml;&auml;&Ouml;&ouml;&Uuml;&uuml;&szlig;", "&LT;&Auml"});
    ExpectRuns(doc.dc.runs, {{5, 0, "<B>x", normal_font, page_text},
                             {5, 15, "\xC4\xE4\xD6\xF6\xDC\xFC\xDF", normal_font, page_text},
                             {5, 30, "&LT;&Auml", normal_font, page_text}});
}

TEST(DrawTest, At257EntityReplacementsTheRestStaysAsWritten) {
    std::string run;
    for (int i = 0; i < 300; ++i)
        run += "&lt;";
    DrawnDocument doc({"<HTML><BODY>", run});
    // Of 300 entities only the first 257 are replaced, leaving 43 "&lt;" as written.
    std::string expected(257, '<');
    for (int i = 0; i < 43; ++i)
        expected += "&lt;";
    ExpectRuns(doc.dc.runs, {{5, 0, expected, normal_font, page_text}});
}

TEST(DrawTest, TextAfterThe256thTagIsNotDrawn) {
    std::string tags255;
    for (int i = 0; i < 255; ++i)
        tags255 += "<I>";
    // The limit counts per line: 255 tags still let "shown" appear, while a 256th tag hides the
    // rest of its line.
    DrawnDocument doc({"<HTML><BODY>", tags255 + "shown", tags255 + "<I>hidden"});
    ExpectRuns(doc.dc.runs, {{5, 0, "shown", normal_font, page_text}});
}

TEST(DrawTest, EveryLineOfALongDocumentIsDrawn) {
    // Far beyond 32767 lines and 32767 pixels: the end of the file must still show.
    std::vector<std::string> text(40000, "line");
    text.back() = "last";
    DrawnDocument doc(text);
    ASSERT_EQ(doc.dc.runs.size(), 40000u);
    EXPECT_EQ(doc.dc.runs.back().text, "last");
    // The last line is drawn at 39999 × 15 pixels, well past 32767.
    EXPECT_EQ(doc.dc.runs.back().y, 39999 * 15);
    EXPECT_EQ(doc.size.cy, 40000 * 15 + 10);
}

TEST(DrawTest, EveryPaintStartsAgainFromTheFirstLine) {
    DrawnDocument doc({"<HTML>", "<BODY>", "<H1><FONT COLOR=#FF0000>big"});
    CRecordingDeviceContext second;
    // The second Draw, into a tiny rect, returns the same size. Its single run again starts at y 0
    // with the h1 font and red, the state the lines set up from the start.
    EXPECT_EQ(doc.renderer.Draw(&second, RenderRect{0, 0, 10, 10}), doc.size);
    ASSERT_EQ(second.runs.size(), 1u);
    EXPECT_EQ(second.runs[0].font, h1_font);
    EXPECT_EQ(second.runs[0].colour, MakeColorRef(255, 0, 0));
    EXPECT_EQ(second.runs[0].y, 0);
}

} // namespace
