/*
 * Drives a shown CLecternView over documents written to a temporary folder, and checks its scroll
 * sizes, scroll bars and painted pixels against references built here with Qt. Each ViewTest opens
 * files through Open, creates the view lazily through View and renders it with Paint. The view's
 * extent is known only after a paint, so most tests paint before they read sizes or move a bar.
 * Long documents are measured while idle, so tests pump the event loop until IsMeasuring turns
 * false. PlainExtent recomputes the expected extent from font metrics, and renders in strips are
 * compared with full renders to check partial repaints. Further tests check the page scroll bar's
 * thumb, the font cache's widths and that a tab takes one character.
 */
#include "code_page.h"
#include "lectern_doc.h"
#include "lectern_options.h"
#include "lectern_view.h"
#include "page_scroll_bar.h"
#include "qt_device_context.h"
#include "temp_folder.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace lectern::app;
using namespace lectern::common;
using namespace lectern::document;
using namespace lectern::render;
using namespace lectern::view;

namespace {

using ScrollSizes = CLecternView::ScrollSizes;

// Compares all three parts of the view's scroll sizes, so one call reports each part that differs.
void ExpectSizes(const ScrollSizes& actual, RenderSize total, RenderSize page, RenderSize line) {
    EXPECT_EQ(actual.total, total);
    EXPECT_EQ(actual.page, page);
    EXPECT_EQ(actual.line, line);
}

// Converts an options colour the way the device context does, so expected pixels match what the
// view paints.
QColor Colour(ColorRef colour) {
    return CQtDeviceContext::ToQColor(colour);
}

// A document read from a real file, shown in a view of a fixed size.
// "line number 0", "line number 1", ...: lines that tell where they stand.
std::vector<QString> NumberedLines(int count) {
    std::vector<QString> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("line number " + QString::number(i));
    return lines;
}

// Puts a newline after each line and encodes it as Latin-1, so the file holds one byte per
// character.
QByteArray Text(const std::vector<QString>& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text += line.toLatin1() + "\n";
    return text;
}

// Fixture that owns the temporary files, the document, the options and the view. Members are built
// in declaration order and torn down in reverse, so messages exists before the document's callback
// can use it, and view is destroyed before the document and options it was built from.
class ViewTest : public testing::Test {
protected:
    // The document reports text through the callback, which collects it in messages. The page
    // colour and font set here are what the pixel checks and PlainExtent rely on.
    ViewTest() : document([this](const std::string& text) { messages.push_back(text); }) {
        options.m_crBackground = MakeColorRef(200, 220, 240);
        options.m_strFontName = "Courier";
    }

    // Each call writes a new file (doc1.txt, doc2.txt and so on), so reopening never rewrites a
    // file that was already opened. ASSERT_TRUE here returns only from Open, so the calling test
    // goes on after a failed open.
    void Open(const QByteArray& bytes) {
        const std::string name = "doc" + std::to_string(++files) + ".txt";
        ASSERT_TRUE(document.OnOpenDocument(folder.Write(name, bytes.toStdString())));
    }

    // Builds the view on first use at 400 by 300 and shows it, so a test may open a document
    // before or after the view exists. Later calls return the same view.
    CLecternView& View() {
        if (!view) {
            view = std::make_unique<CLecternView>(document, options);
            view->resize(400, 300);
            view->show();
        }
        return *view;
    }

    // Paints the page as the window would and returns what it shows.
    QImage Paint() {
        // Handles pending events first, so resizes, scrolls and layout that the test asked for
        // take effect before the render.
        QApplication::processEvents();
        QImage image(View().viewport()->size(), QImage::Format_RGB32);
        // Magenta marks any pixel the view leaves unpainted, since no page colour in these tests
        // is magenta.
        image.fill(Qt::magenta);
        View().viewport()->render(&image);
        return image;
    }

    // The extent a whole pass over the lines gives, measured the way the view measures.
    RenderSize PlainExtent(const std::vector<QString>& lines) {
        // Takes metrics against an image device, the same kind of device that Paint renders into.
        QImage device(1, 1, QImage::Format_RGB32);
        const QFontMetrics metrics(CQtFontCache::ToQFont({"Courier", -12, 400}), &device);
        // Each line starts 5 pixels in. The width is the widest right edge plus 10, and the height
        // is the line count times the line height plus 10. With no lines both come to 10, the
        // extent that the empty-document test expects.
        int right = 0;
        for (const QString& line : lines)
            right = std::max(right, 5 + metrics.horizontalAdvance(line));
        return {right + 10, metrics.height() * static_cast<int>(lines.size()) + 10};
    }

    TempFolder folder;
    int files = 0;
    std::vector<std::string> messages;
    CLecternDoc document;
    LecternOptions options;
    std::unique_ptr<CLecternView> view;
};

// Before any paint the sizes are placeholders: 100 by 100, a page of 10 and a line of 1. The first
// paint replaces them with the measured extent, a page of 400 by 100 and a line of 15 by 5.
// Resizing to 120 by 40 and scrolling leave them alone: the bar's maximum tracks the new viewport,
// but its page step stays 100. The CRLF endings measure as the same three lines without the
// carriage returns.
TEST_F(ViewTest, ExtentComesFromTheFirstPaintAndStaysUntilTheNextDocument) {
    Open("first line\r\nsecond, longer line\r\nthird\r\n");
    ExpectSizes(View().GetScrollSizes(), {100, 100}, {10, 10}, {1, 1});

    Paint();
    const RenderSize drawn = PlainExtent({"first line", "second, longer line", "third"});
    ExpectSizes(View().GetScrollSizes(), drawn, {400, 100}, {15, 5});

    View().resize(120, 40);
    View().verticalScrollBar()->setValue(20);
    Paint();
    ExpectSizes(View().GetScrollSizes(), drawn, {400, 100}, {15, 5});
    EXPECT_EQ(View().verticalScrollBar()->maximum(), drawn.cy - View().viewport()->height());
    EXPECT_EQ(View().verticalScrollBar()->pageStep(), 100);
    EXPECT_EQ(View().horizontalScrollBar()->singleStep(), 15);
}

// Opening another document puts the sizes back to the placeholders and the bar back to 0, even
// from a position of 500. The one line then fits the window, so the range is 0.
TEST_F(ViewTest, ShorterDocumentResetsTheExtent) {
    const std::vector<QString> lines = NumberedLines(200);
    Open(Text(lines));
    View().verticalScrollBar()->setValue(0);
    Paint();
    EXPECT_EQ(View().GetScrollSizes().total, PlainExtent(lines));
    View().verticalScrollBar()->setValue(500);

    Open("short\n");
    ExpectSizes(View().GetScrollSizes(), {100, 100}, {10, 10}, {1, 1});
    EXPECT_EQ(View().verticalScrollBar()->value(), 0);
    Paint();
    ExpectSizes(View().GetScrollSizes(), PlainExtent({"short"}), {400, 100}, {15, 5});
    EXPECT_EQ(View().verticalScrollBar()->maximum(), 0);
}

// A new document has no lines, so PlainExtent's margins alone give 10 by 10, which is smaller than
// the window on both axes.
TEST_F(ViewTest, EmptyDocumentHasTenByTenExtentAndNoScrollRange) {
    document.OnNewDocument();
    Paint();
    ExpectSizes(View().GetScrollSizes(), {10, 10}, {400, 100}, {15, 5});
    EXPECT_EQ(View().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(View().horizontalScrollBar()->maximum(), 0);
}

// Samples the four corners and a point 5 pixels above the bottom middle. A magenta pixel means the
// view left part of its client area unpainted.
void ExpectFilledWith(const QImage& image, QColor colour) {
    for (QPoint at : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                      QPoint(image.width() - 1, image.height() - 1),
                      QPoint(image.width() / 2, image.height() - 5)})
        EXPECT_EQ(image.pixelColor(at), colour) << at.x() << "," << at.y();
}

// The heading fills only the top of the window, so the bottom corners lie past the document's
// extent and must still take the body colour, 20, 40, C0 in hex.
TEST_F(ViewTest, PageColourFillsTheWholeClientArea) {
    Open("<html><body bgcolor=#2040C0 text=#FFFFFF>\n<h1>Short</h1>\n");
    ExpectFilledWith(Paint(), QColor(32, 64, 192));
}

// Without markup, the page colour comes from the options set in the fixture.
TEST_F(ViewTest, PlainDocumentUsesTheOptionsBackground) {
    Open("plain text\n");
    ExpectFilledWith(Paint(), Colour(options.m_crBackground));
}

// The first paint sets the extent and so the scroll ranges; only after it can both bars move to
// the far end of the page.
TEST_F(ViewTest, PageColourFillsTheClientAreaWhenScrolled) {
    QByteArray text = "<html><body bgcolor=#102030>\n";
    for (int i = 0; i < 100; ++i)
        text += "<b>line</b> " + QByteArray::number(i) + "\n";
    Open(text);
    Paint();
    View().verticalScrollBar()->setValue(View().verticalScrollBar()->maximum());
    View().horizontalScrollBar()->setValue(View().horizontalScrollBar()->maximum());
    ExpectFilledWith(Paint(), QColor(0x10, 0x20, 0x30));
}

// What a repaint of a strip shows must be what a paint of the whole window shows there.
TEST_F(ViewTest, PartialRepaintsShowTheSameAsAFullPaint) {
    // Mismatched heading ends, colour and bold spans that cross lines, entities and a 0x80 byte
    // give many runs of different fonts and colours on each line.
    QByteArray text = "<html><body text=#203040>\n";
    for (int i = 0; i < 300; ++i) {
        text += "<h" + QByteArray::number(i % 5 + 1) + ">Heading " + QByteArray::number(i) +
                "\n still heading</h1> <font color=#c00000>red &auml;&szlig; <b>bold\n";
        text += "bold</font> &lt;" + QByteArray::number(i) + "&gt; \x80 </b>plain\n\n";
    }
    Open(text);
    Paint();
    // Scrolls into the middle, so bands start partway through lines and runs.
    View().verticalScrollBar()->setValue(2345);
    const QImage full = Paint();

    QImage strips(full.size(), QImage::Format_RGB32);
    strips.fill(Qt::magenta);
    // Each render repaints only a 7-pixel band at its own place, so lines are cut at band edges.
    // Any drawing that depends on the clip then differs from the full paint.
    for (int top = 0; top < strips.height(); top += 7)
        View().viewport()->render(&strips, QPoint(0, top), QRegion(0, top, strips.width(), 7));
    EXPECT_EQ(strips, full);
}

TEST_F(ViewTest, MarkupPageShowsHeadingsBoldAndColours) {
    Open("<HTML>\n"
         "<BODY TEXT=#000080 BGCOLOR=#FFFFE2>\n"
         "<FONT FACE=\"Verdana\">\n"
         "<H1>Lectern</H1>\n"
         "<H3>A small viewer for read-me files</H3>\n"
         "Plain text with <B>bold words</B> and <FONT COLOR=#C00000>red</FONT> or\n"
         "<FONT COLOR=#008000>green text</FONT>, &Auml;rger &uuml;ber &szlig; &lt;tags&gt;.\n"
         "\n"
         "<H5>Heading five</H5>\n"
         "Back to the page colour.\n");
    // A larger window, so both headings and the coloured lines fit in the shot.
    View().resize(480, 260);
    const QImage shot = Paint();
    // Setting LECTERN_VIEW_SHOT to a path saves the picture for a person to look at; the checks do
    // not need it.
    if (const QByteArray path = qgetenv("LECTERN_VIEW_SHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));

    int red = 0;
    int green = 0;
    int navy = 0;
    // Counts pixels close to the red span, the green span and the navy body text. Navy colours all
    // the other text, so it needs far more pixels than the two short coloured words.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Text edges are blended into the page, so count pixels near each colour.
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            green += c.green() > 90 && c.red() < 90 && c.blue() < 90;
            navy += c.blue() > 90 && c.red() < 60 && c.green() < 60;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(green, 20);
    EXPECT_GT(navy, 200);
    // The bottom-right pixel lies below the last line, so it shows the body's page colour.
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(255, 255, 226));
}

TEST_F(ViewTest, ThumbShowsTheVisiblePartWhileAPageClickMovesByThePageStep) {
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    Open(text);
    Paint();
    // The bar comes up once the first paint has set the extent.
    QApplication::processEvents();
    // The view's vertical bar is a CPageScrollBar; the test needs its VisibleSpan.
    auto* bar = qobject_cast<CPageScrollBar*>(View().verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    // The thumb follows the viewport's height, while a page click moves by the fixed page step of
    // 100.
    EXPECT_EQ(bar->VisibleSpan(), View().viewport()->height());
    EXPECT_EQ(bar->pageStep(), 100);
    // In the track, below the thumb and above the arrow button.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() * 3 / 4));
    // One click in the track below the thumb adds one page step to 0.
    EXPECT_EQ(bar->value(), 100);
}

// Lets a test ask the style where it puts the thumb.
class ThumbProbe : public CPageScrollBar {
public:
    using CPageScrollBar::CPageScrollBar;
    // initStyleOption is protected in QScrollBar, hence the subclass. The height of a part's
    // rectangle is its length on a vertical bar.
    int Length(QStyle::SubControl part) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this).height();
    }
};

// The range plus the visible span is 1000 each time, and the page step stays 100. A thumb sized
// from the page step, as Qt's styles size it, would stay near a tenth of the groove. The test
// wants groove times visible over 1000, within a pixel: for a visible span of 300, three tenths of
// the groove.
TEST(PageScrollBar, ThumbIsTheVisiblePartOfThePage) {
    for (int visible : {100, 300, 650}) {
        ThumbProbe bar(Qt::Vertical);
        bar.resize(16, 416);
        bar.setRange(0, 1000 - visible);
        bar.setPageStep(100);
        bar.SetVisibleSpan(visible);
        EXPECT_NEAR(bar.Length(QStyle::SC_ScrollBarSlider),
                    bar.Length(QStyle::SC_ScrollBarGroove) * visible / 1000, 1)
            << visible;
    }
}

// The widest line sits near the end, so a partial measure misses both it and most of the height.
// Up to 1000 rounds of events let idle measuring finish without letting a stuck measure hang the
// test.
TEST_F(ViewTest, LongDocumentIsMeasuredWhileIdleUntilTheExtentIsWhole) {
    std::vector<QString> lines = NumberedLines(40000);
    lines[39000] = "the widest line of this long document, far wider than any other line";
    Open(Text(lines));
    Paint();
    const RenderSize whole = PlainExtent(lines);
    EXPECT_LT(View().GetScrollSizes().total.cy, whole.cy);
    EXPECT_LT(View().GetScrollSizes().total.cx, whole.cx);
    ASSERT_TRUE(View().IsMeasuring());
    for (int round = 0; round < 1000 && View().IsMeasuring(); ++round)
        QApplication::processEvents();
    EXPECT_FALSE(View().IsMeasuring());
    ExpectSizes(View().GetScrollSizes(), whole, {400, 100}, {15, 5});
    EXPECT_EQ(View().verticalScrollBar()->maximum(), whole.cy - View().viewport()->height());
}

// A move made while the rest of a long document is measured: a move to the end of the page ends
// at the document's last line, a move elsewhere keeps its place.
TEST_F(ViewTest, MoveToTheEndWhileMeasuringEndsAtTheLastLine) {
    // Several slices of idle measuring.
    const std::vector<QString> lines = NumberedLines(200000);
    const QByteArray text = Text(lines);
    // The view exists before the first open, so each Open inside the lambda is a new document for
    // it.
    QScrollBar* bar = View().verticalScrollBar();
    // Reopens the same text and paints to start measuring. It then makes one move, records where
    // the bar landed and lets measuring finish.
    const auto moveWhileMeasuring = [&](QAbstractSlider::SliderAction move) {
        Open(text);
        Paint();
        EXPECT_TRUE(View().IsMeasuring());
        bar->triggerAction(move);
        const int moved = bar->value();
        for (int round = 0; round < 1000 && View().IsMeasuring(); ++round)
            QApplication::processEvents();
        EXPECT_FALSE(View().IsMeasuring());
        return moved;
    };
    // The range once the whole page is measured: the total height less the viewport.
    const int wholeRange = PlainExtent(lines).cy - View().viewport()->height();

    // A move to the end lands short of the whole range, since only part is measured, yet the bar
    // follows the end as the range grows.
    const int shortEnd = moveWhileMeasuring(QAbstractSlider::SliderToMaximum);
    EXPECT_LT(shortEnd, wholeRange);
    EXPECT_EQ(bar->maximum(), wholeRange);
    EXPECT_EQ(bar->value(), wholeRange);

    // A page down from the top lands on 100 and stays there as the range grows.
    const int pageDown = moveWhileMeasuring(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(pageDown, 100);
    EXPECT_EQ(bar->value(), 100);
}

// A move to the end while measuring, then a change that makes the page or the window taller or
// shorter: a line wider than the window that brings the horizontal bar, or the window resized.
struct EndCase {
    // Shown as the test's name.
    const char* name;
    // Index of the line made wide, or -1 for none.
    int wideLine;
    // Size to give the window after the move. The default QSize is invalid and means no resize.
    QSize resizeTo;
    // Whether the horizontal bar is expected once measuring ends.
    bool barAcross;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const EndCase& endCase, std::ostream* out) {
    *out << endCase.name;
}

class ViewAtItsEnd : public ViewTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ViewAtItsEnd, ShowsTheLastLineWholeOnceMeasured) {
    const EndCase& c = GetParam();
    std::vector<QString> lines = NumberedLines(200000);
    if (c.wideLine >= 0)
        lines[c.wideLine] = QString(80, 'W');
    Open(Text(lines));
    Paint();
    ASSERT_TRUE(View().IsMeasuring());
    QScrollBar* down = View().verticalScrollBar();
    down->triggerAction(QAbstractSlider::SliderToMaximum);
    // The resize comes while measuring is still under way.
    if (c.resizeTo.isValid())
        View().resize(c.resizeTo);
    for (int round = 0; round < 1000 && View().IsMeasuring(); ++round)
        QApplication::processEvents();
    ASSERT_FALSE(View().IsMeasuring());
    // One more pass of events after measuring ends, so events posted at its end are handled before
    // the checks.
    QApplication::processEvents();

    QScrollBar* across = View().horizontalScrollBar();
    ASSERT_EQ(across->isVisible(), c.barAcross);
    // The viewport loses the horizontal bar's height when the bar shows and gets it back when the
    // bar goes.
    EXPECT_EQ(View().viewport()->height(),
              View().contentsRect().height() - (c.barAcross ? across->height() : 0));
    // The bar is still at the end after the page grew and the viewport changed.
    EXPECT_EQ(down->maximum(), View().GetScrollSizes().total.cy - View().viewport()->height());
    EXPECT_EQ(down->value(), down->maximum());
    // Each thumb shows the visible part, also after the other bar came or went.
    EXPECT_EQ(static_cast<CPageScrollBar*>(down)->VisibleSpan(), View().viewport()->height());
    EXPECT_EQ(static_cast<CPageScrollBar*>(across)->VisibleSpan(), View().viewport()->width());
    // The bottom margin below the last line is the page's background only.
    const QImage shown = Paint();
    // PlainExtent adds 10 to the lines' height, so one line's extent minus 10 is the line height.
    const int lineHeight = PlainExtent({"x"}).cy - 10;
    const QColor page = Colour(options.m_crBackground);
    const auto inked = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) != page)
                    return true;
        return false;
    };
    // The 10-pixel margin under the last line is bare, and the band of one line height above it
    // holds the last line's ink.
    EXPECT_FALSE(inked(shown.height() - 10, shown.height()));
    EXPECT_TRUE(inked(shown.height() - 10 - lineHeight, shown.height() - 10));
}

// The wide line sits in the middle, just before the end or as the last line. Otherwise the window
// grows or shrinks with no wide line, or widens past a wide line near the top. Each case's name
// becomes the test name.
INSTANTIATE_TEST_SUITE_P(WhileMeasuring, ViewAtItsEnd,
                         testing::Values(EndCase{"WideLineInTheMiddle", 100000, {}, true},
                                         EndCase{"WideLineJustBeforeTheEnd", 199996, {}, true},
                                         EndCase{"WideLineAsTheLastLine", 199999, {}, true},
                                         EndCase{"WindowGrows", -1, {500, 450}, false},
                                         EndCase{"WindowShrinks", -1, {400, 200}, false},
                                         // The horizontal bar goes, and the page gains its height.
                                         EndCase{
                                             "WindowWidensPastTheWideLine", 5, {700, 300}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Decodes the bytes as the view does, and shows a tab as a space, since the device context gives a
// tab one character's width.
QString Shown(const std::string& bytes) {
    const std::u16string text = code_page::Decode(bytes);
    return QString::fromStdU16String(text).replace(u'\t', u' ');
}

// Only the stretch of a long line that meets the window is drawn, and it looks exactly as the
// whole line drawn at once.
TEST_F(ViewTest, LongLineLooksAsIfDrawnWhole) {
    // Adds words until the line holds 120000 bytes or more. Every seventh word is followed by a
    // tab and three high bytes for the code page to decode.
    std::string line;
    for (int i = 0; line.size() < 120000; ++i)
        line += "word" + std::to_string(i) + (i % 7 != 0 ? " " : "\t\x80\xE4\xDF ");
    Open(QByteArray::fromStdString(line + "\nsecond line\n"));
    Paint();
    QScrollBar* bar = View().horizontalScrollBar();
    // setValue clamps each position to the bar's range, so the reference is drawn at bar->value(),
    // not at the requested position.
    for (int position : {0, 12345, 400003, bar->maximum()}) {
        bar->setValue(position);
        const QImage shown = Paint();
        QImage whole(shown.size(), QImage::Format_RGB32);
        whole.fill(Colour(options.m_crBackground));
        QPainter painter(&whole);
        // The reference draws each line whole in the view's font, 5 pixels in and one line height
        // apart. It must match the view's partial drawing pixel for pixel.
        painter.setFont(CQtFontCache::ToQFont({"Courier", -12, 400}));
        const QFontMetrics metrics(painter.font());
        painter.translate(-bar->value(), 0);
        painter.drawText(QPoint(5, metrics.ascent()), Shown(line));
        painter.drawText(QPoint(5, metrics.height() + metrics.ascent()), "second line");
        painter.end();
        EXPECT_EQ(shown, whole) << "at " << position;
    }
}

// Uses every byte value but zero, shuffled with a fixed seed so that failures repeat. Random
// prefixes, from empty to 254 bytes, are measured by the cache and by Qt on the decoded text and
// must agree. The line height must agree too, for three faces at several sizes and weights.
TEST(QtFontCache, TextIsAsWideAsQtMeasuresIt) {
    CQtFontCache fonts;
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    std::mt19937 random(3);
    const std::pair<int, int> sizes[] = {{-12, 400}, {-32, 700}, {-24, 700}, {-18, 700},
                                         {-16, 700}, {-13, 700}, {-12, 700}};
    for (const char* face : {"Courier", "Arial", "Verdana"})
        for (const auto& [height, weight] : sizes) {
            const FontSpec request{face, height, weight};
            const QFontMetrics metrics(CQtFontCache::ToQFont(request));
            EXPECT_EQ(fonts.Get(request).metrics.height, metrics.height());
            for (int round = 0; round < 20; ++round) {
                std::shuffle(bytes.begin(), bytes.end(), random);
                const std::string text = bytes.substr(0, random() % bytes.size());
                EXPECT_EQ(TextExtent(fonts.Get(request).metrics, text).cx,
                          metrics.horizontalAdvance(Shown(text)))
                    << face << " " << height << " " << weight;
            }
        }
}

// A markup line long enough to be kept by its runs, then a hundred thousand lines.
QByteArray LargeMarkupDocument() {
    // The first line repeats 400 groups of bold, entities, colour and a heading, all on one line.
    // The lines after it cycle through heading levels, and every third closes its spans and adds a
    // blank line.
    QByteArray text = "<html><body text=#203040>\n";
    for (int i = 0; i < 400; ++i)
        text += "<b>bold &auml;&lt;" + QByteArray::number(i) +
                "</b> plain &gt;&Auml; <font color=#c00000>red &szlig;</font> <h2>big</h2>words ";
    text += "\n";
    for (int i = 0; i < 100000; ++i) {
        text += "<h" + QByteArray::number(i % 5 + 1) + ">Heading " + QByteArray::number(i) +
                " <font color=#008000>green &uuml;";
        text += i % 3 == 0 ? "</font></h1>\n\n" : " <b>bold</b> &lt;tag&gt;\n";
    }
    return text;
}

// Renders the view in 7-pixel rows, then in 7-pixel columns, each into a fresh magenta image, and
// compares each image with the full paint.
void ExpectStripsShowTheSame(CLecternView& view, const QImage& full) {
    for (bool across : {false, true}) {
        QImage strips(full.size(), QImage::Format_RGB32);
        strips.fill(Qt::magenta);
        const int length = across ? strips.width() : strips.height();
        for (int start = 0; start < length; start += 7) {
            const QRegion strip = across ? QRegion(start, 0, 7, strips.height())
                                         : QRegion(0, start, strips.width(), 7);
            const QPoint at = across ? QPoint(start, 0) : QPoint(0, start);
            view.viewport()->render(&strips, at, strip);
        }
        EXPECT_EQ(strips, full) << (across ? "columns" : "rows");
    }
}

// Measuring must finish first, so the bars reach the whole page. The positions cover far into the
// long first line, the middle of the document and its end, and SCOPED_TRACE labels failures with
// the position.
TEST_F(ViewTest, PartialRepaintsOfLongLinesAndLargeDocumentsShowTheSameAsAFullPaint) {
    Open(LargeMarkupDocument());
    Paint();
    for (int round = 0; round < 1000 && View().IsMeasuring(); ++round)
        QApplication::processEvents();
    ASSERT_FALSE(View().IsMeasuring());
    QScrollBar* across = View().horizontalScrollBar();
    QScrollBar* down = View().verticalScrollBar();
    for (const auto& [x, y] :
         {std::pair{123457, 0}, std::pair{0, down->maximum() / 2}, std::pair{0, down->maximum()}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        across->setValue(x);
        down->setValue(y);
        ExpectStripsShowTheSame(View(), Paint());
    }
}

// A tab is one character wide, not a jump to a tab stop.
TEST(QtDeviceContext, TabsAreNotExpanded) {
    QImage image(200, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    CQtFontCache fonts;
    // A device context that draws into an image through a painter, with its own font cache.
    CQtDeviceContext dc(painter, image.rect(), fonts);
    dc.SelectFont({"Courier", -12, 400});
    // If a tab jumped to a stop, "a", tab, "b" would be wider than "a", space, "b".
    EXPECT_EQ(TextExtent(dc.GetFontMetrics(), "a\tb"), TextExtent(dc.GetFontMetrics(), "a b"));
}

} // namespace
