#include "render_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace lectern::lines;
using namespace lectern::render;

namespace {

using TextRun = CRecordingDeviceContext::TextRun;

int CharsOf(const TextRun& run, int pixels) {
    return pixels / CRecordingDeviceContext::CharWidth(run.font);
}

// The run of a full paint that a partial paint's run was cut from: same line, font and colour.
const TextRun* FullRunHolding(const std::vector<TextRun>& full, const TextRun& part) {
    for (const TextRun& run : full) {
        const int width = CRecordingDeviceContext::CharWidth(run.font);
        if (run.y == part.y && run.font == part.font && run.colour == part.colour &&
            run.x <= part.x &&
            part.x + static_cast<int>(part.text.size()) * width <=
                run.x + static_cast<int>(run.text.size()) * width)
            return &run;
    }
    return nullptr;
}

// A paint of a strip shows, of every run, the characters a full paint shows there, drawn where
// the full paint draws them: each run it draws is a slice of a full run, and the slices cover
// the strip.
void ExpectStripMatchesFullPaint(DrawnDocument& doc, int left, int right) {
    SCOPED_TRACE("strip " + std::to_string(left) + ".." + std::to_string(right));
    CRecordingDeviceContext strip;
    strip.clipBox = {left, -1000, right, 100000};
    EXPECT_EQ(doc.renderer.Draw(&strip, RenderRect{0, 0, 640, 480}), doc.size);
    for (const TextRun& part : strip.runs) {
        const TextRun* full = FullRunHolding(doc.dc.runs, part);
        ASSERT_NE(full, nullptr) << part.text.substr(0, 40) << " at " << part.x;
        EXPECT_EQ(part.fraction64, 0);
        EXPECT_EQ(part.text, full->text.substr(CharsOf(part, part.x - full->x), part.text.size()));
    }
    for (const TextRun& run : doc.dc.runs) {
        const int width = CRecordingDeviceContext::CharWidth(run.font);
        const int first = std::max(0, (left - run.x) / width);
        const int last = std::min(static_cast<int>(run.text.size()), (right - run.x) / width + 1);
        for (int i = first; i < last; i += std::max(1, (last - first) / 7)) {
            const int x = run.x + i * width;
            const bool shown =
                std::any_of(strip.runs.begin(), strip.runs.end(), [&](const TextRun& p) {
                    return p.y == run.y && p.x <= x &&
                           x < p.x + static_cast<int>(p.text.size()) * width;
                });
            EXPECT_TRUE(shown) << "character " << i << " of the run at " << run.x << "," << run.y;
        }
    }
}

std::string Letters(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; text.size() < count; ++i)
        text += static_cast<char>('a' + i % 26);
    return text;
}

TEST(LongLineTest, PlainLineDrawsOnlyItsVisibleStretch) {
    DrawnDocument doc({"short", Letters(200000), "after"});
    ASSERT_EQ(doc.dc.runs.size(), 3u);
    ASSERT_EQ(doc.dc.runs[1].text.size(), 200000u);
    CRecordingDeviceContext strip;
    strip.clipBox = {600005, 0, 600605, 480};
    doc.renderer.Draw(&strip, RenderRect{0, 0, 640, 480});
    ASSERT_EQ(strip.runs.size(), 1u);
    // Characters of 6 pixels from x = 5; those within 32 pixels of the strip are drawn.
    const std::size_t first = (600005 - 32 - 5) / 6;
    EXPECT_EQ(strip.runs[0].x, static_cast<int>(5 + first * 6));
    EXPECT_EQ(strip.runs[0].text, doc.dc.runs[1].text.substr(first, strip.runs[0].text.size()));
    EXPECT_LT(strip.runs[0].text.size(), 120u);
}

// A run with more than 257 entities, so that the last replacement falls in its middle, among
// runs in other fonts and colours; long enough to be kept as a long line, or not.
std::string MarkupLine(int repeats) {
    std::string line = "<B>bold start</B> ";
    for (int i = 0; i < repeats; ++i)
        line += "plain &gt;" + std::to_string(i) + "&lt; words &Auml; ";
    line += "<FONT COLOR=#FF0000>red " + Letters(9000) + "</FONT><H2>big &szlig; end";
    return line;
}

TEST(LongLineTest, StripsOfAMarkupLineMatchTheFullPaint) {
    for (int repeats : {300, 3000}) {
        SCOPED_TRACE(std::to_string(repeats) + " repeats");
        DrawnDocument doc({"<HTML><BODY>", MarkupLine(repeats), "next line"});
        ASSERT_GE(doc.dc.runs.size(), 5u);
        const int right = static_cast<int>(doc.size.cx);
        for (int left : {0, 100, 5000, right / 3, right / 2, right - 9000 * 6, right - 300})
            ExpectStripMatchesFullPaint(doc, left, left + 640);
    }
}

TEST(LongLineTest, StripsOfManyKilobyteLinesMatchTheFullPaint) {
    std::vector<std::string> text = {"<html><body>"};
    for (int i = 0; i < 60; ++i)
        text.push_back((i % 3 == 0 ? "<h3>" : "<b>") + MarkupLine(40 + i) + "</h3></b>");
    DrawnDocument doc(text);
    for (int left : {0, 2000, 30000})
        ExpectStripMatchesFullPaint(doc, left, left + 640);
}

// Each character 30 million pixels wide and each line a billion pixels high: the page is far
// larger than an int counts, and a paint anywhere on it still finds its line and character.
class GiantDeviceContext : public CRecordingDeviceContext {
public:
    const FontMetrics& GetFontMetrics() override {
        CRecordingDeviceContext::GetFontMetrics();
        metrics.advance64.fill(30'000'000 * 64);
        metrics.height = 1'000'000'000;
        return metrics;
    }
};

TEST(LongLineTest, PagePositionsBeyondTheIntRangeAreExact) {
    CTextLineList lines = StoreOf({"a", "b", "c", "d", Letters(100)});
    CMarkupRenderer renderer;
    renderer.Prepare(&lines, "Courier", page_text, page_background);
    GiantDeviceContext dc;
    dc.clipBox = {0, 0, 640, 480};
    const PagePoint origin{2'900'000'000, 4'200'000'000};
    EXPECT_EQ(renderer.Draw(&dc, RenderRect{0, 0, 640, 480}, origin),
              (PageExtent{5 + 100 * std::int64_t{30'000'000} + 10, 5'000'000'010}));
    ASSERT_EQ(dc.runs.size(), 1u);
    // Character 96 spans the strip: it starts 20 million pixels left of the window.
    EXPECT_EQ(dc.runs[0].text, "s");
    EXPECT_EQ(dc.runs[0].x, 5 + 96 * std::int64_t{30'000'000} - 2'900'000'000);
    EXPECT_EQ(dc.runs[0].y, 4'000'000'000 - 4'200'000'000);
}

TEST(LongLineTest, LinesChangedBehindTheRendererAreNotDrawnUntilTheNextPrepare) {
    DrawnDocument doc({"one", "two"});
    doc.lines.Clear();
    doc.lines.AddLine("three");
    CRecordingDeviceContext dc;
    EXPECT_EQ(doc.renderer.Draw(&dc, RenderRect{0, 0, 640, 480}), (PageExtent{10, 10}));
    EXPECT_TRUE(dc.runs.empty());
    EXPECT_TRUE(doc.renderer.MeasureMore(&dc, 1000));
    doc.renderer.Prepare(&doc.lines, "Courier", page_text, page_background);
    doc.renderer.Draw(&dc, RenderRect{0, 0, 640, 480});
    ASSERT_EQ(dc.runs.size(), 1u);
    EXPECT_EQ(dc.runs[0].text, "three");
}

} // namespace
