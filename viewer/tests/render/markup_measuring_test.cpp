/*
 * Checks that the renderer measures a document once and then repaints from what it kept. A paint
 * limited to a clip box must draw exactly the runs a full paint draws there, even when earlier
 * lines set fonts, colours and body state. A repaint measures only a few lines, and a new Prepare
 * replaces the old measurements. After a first screen, MeasureMore measures the rest of a long
 * document in slices until the full extent is known.
 */
#include "render_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lectern::lines;
using namespace lectern::render;

namespace {

using TextRun = CRecordingDeviceContext::TextRun;

bool SameRun(const TextRun& a, const TextRun& b) {
    return a.x == b.x && a.y == b.y && a.text == b.text && a.font == b.font && a.colour == b.colour;
}

// A markup document whose fonts, colours and body state change across lines, so that a
// repaint starting in its middle must pick up what earlier lines set.
std::vector<std::string> MixedDocument() {
    // Text before BODY is hidden. Headings cycle from H1 to H5 and are all ended by </H1>, a FONT
    // colour runs into the next line, and bold spans three lines. The empty and tags-only lines
    // vary the line heights.
    std::vector<std::string> text = {"<HTML>", "hidden", "<BODY TEXT=#102030>"};
    for (int i = 0; i < 60; ++i) {
        const std::string n = std::to_string(i);
        text.push_back("<H" + std::to_string(i % 5 + 1) + ">Heading " + n);
        text.push_back("still heading</H1> normal <FONT COLOR=#00FF80>green " + n);
        text.push_back("");
        text.push_back("<B>bold &lt;" + n + "&gt; </FONT>page");
        text.push_back("<I></I>");
        text.push_back("carried bold</B>");
    }
    return text;
}

TEST(RepaintTest, PartialRepaintDrawsExactlyWhatAFullPaintDrawsThere) {
    DrawnDocument doc(MixedDocument());
    const std::vector<TextRun>& full = doc.dc.runs;
    // The clip tops include 0, odd offsets and one 60 pixels above the page bottom.
    for (int top : {0, 37, 500, 1234, static_cast<int>(doc.size.cy) - 60}) {
        SCOPED_TRACE("clip top " + std::to_string(top));
        CRecordingDeviceContext partial;
        partial.clipBox = {0, top, 640, top + 50};
        EXPECT_EQ(doc.renderer.Draw(&partial, RenderRect{0, 0, 640, 480}), doc.size);

        // Everything a full paint draws in the area is drawn, the same way...
        for (const TextRun& run : full) {
            // A run belongs to the area if its text box overlaps [top, top + 50).
            const int bottom = run.y + CRecordingDeviceContext::TextHeight(run.font);
            if (bottom <= top || run.y >= top + 50)
                continue;
            const bool drawn = std::any_of(partial.runs.begin(), partial.runs.end(),
                                           [&](const TextRun& r) { return SameRun(r, run); });
            EXPECT_TRUE(drawn) << run.text << " at " << run.y;
        }
        // ...and nothing is drawn that a full paint would not draw, nor far from the area.
        for (const TextRun& run : partial.runs) {
            const bool inFull = std::any_of(full.begin(), full.end(),
                                            [&](const TextRun& r) { return SameRun(r, run); });
            EXPECT_TRUE(inFull) << run.text << " at " << run.y;
            // Runs outside the clip box are allowed only within a small band, from 60 pixels above
            // to 20 below.
            EXPECT_GT(run.y, top - 60);
            EXPECT_LT(run.y, top + 50 + 20);
        }
    }
}

TEST(RepaintTest, DocumentIsMeasuredOnceUntilNextPrepare) {
    std::vector<std::string> text(1000, "a line of text");
    DrawnDocument doc(text);
    // The first full paint measures each of the 1000 lines at least once.
    EXPECT_GE(doc.dc.measurements, 1000);

    CRecordingDeviceContext repaint;
    repaint.clipBox = {0, 3000, 640, 3480};
    EXPECT_EQ(doc.renderer.Draw(&repaint, RenderRect{0, 0, 640, 480}), doc.size);
    // Repainting a 480-pixel band of 15-pixel lines must take fewer than 60 measurements, so the
    // whole document is not measured again.
    EXPECT_LT(repaint.measurements, 60);
    EXPECT_FALSE(repaint.runs.empty());
}

TEST(RepaintTest, NewPrepareMeasuresTheNewDocument) {
    DrawnDocument doc({"a long first document line", "two", "three"});
    CTextLineList shorter = StoreOf({"one"});
    doc.renderer.Prepare(&shorter, "Courier", page_text, page_background);
    CRecordingDeviceContext dc;
    // Only "one" is measured now: 5 + 3 × 6 + 10 wide and 15 + 10 high, even with an empty rect.
    EXPECT_EQ(doc.renderer.Draw(&dc, RenderRect{}), (RenderSize{5 + 3 * 6 + 10, 15 + 10}));
    ASSERT_EQ(dc.runs.size(), 1u);
    EXPECT_EQ(dc.runs[0].text, "one");
}

TEST(RepaintTest, ClipBelowTheTextDrawsNoLine) {
    DrawnDocument doc({"one", "two"});
    CRecordingDeviceContext dc;
    dc.clipBox = {0, 500, 640, 600};
    EXPECT_EQ(doc.renderer.Draw(&dc, RenderRect{0, 0, 640, 600}), doc.size);
    EXPECT_TRUE(dc.runs.empty());
    // A clip below the text still gets the single background fill.
    EXPECT_EQ(dc.fills.size(), 1u);
}

TEST(MeasuringTest, SlicesMeasureOnUntilTheWholeDocumentIsMeasured) {
    std::vector<std::string> text(3000, "a line of text");
    text[2500] = "the widest line of the whole text";
    CTextLineList lines = StoreOf(text);
    CMarkupRenderer renderer;
    renderer.Prepare(&lines, "Courier", page_text, page_background);
    CRecordingDeviceContext dc;
    dc.clipBox = {0, 0, 640, 480};
    // The first Draw on an unmeasured document covers only part of the document, so its extent is
    // less than the full height and IsMeasured stays false.
    const PageExtent firstScreen = renderer.Draw(&dc, RenderRect{0, 0, 640, 480});
    EXPECT_LT(firstScreen.cy, 3000 * 15 + 10);
    EXPECT_FALSE(renderer.IsMeasured());
    int slices = 0;
    // MeasureMore returns true once the whole document is measured; the count shows that more than
    // five slices were needed at 4096 each.
    while (!renderer.MeasureMore(&dc, 4096))
        ++slices;
    EXPECT_GT(slices, 5);
    EXPECT_EQ(renderer.MeasuredExtent(), (PageExtent{5 + 33 * 6 + 10, 3000 * 15 + 10}));
}

} // namespace
