/*
 * Checks the viewer's page in a real Qt application. Each ViewTest writes its text to a file in a
 * temporary folder, opens it, makes a 400 by 300 view on first use, and paints the viewport into
 * an image. It then checks scroll sizes, bar ranges or pixel colours. The first paint fixes the
 * extent, and opening another document resets it. A last test checks the device context's tab
 * width on its own.
 */
#include "lectern_doc.h"
#include "lectern_options.h"
#include "lectern_view.h"
#include "qt_device_context.h"
#include "temp_folder.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <string>

namespace {

using ScrollSizes = CLecternView::ScrollSizes;

void ExpectSizes(const ScrollSizes& actual, RenderSize total, RenderSize page, RenderSize line) {
    EXPECT_EQ(actual.total, total);
    EXPECT_EQ(actual.page, page);
    EXPECT_EQ(actual.line, line);
}

QColor Colour(ColorRef colour) {
    return CQtDeviceContext::ToQColor(colour);
}

// A document read from a real file, shown in a view of a fixed size.
class ViewTest : public testing::Test {
protected:
    // The options are set before any view exists; the view keeps a reference to them and reads
    // them each time it prepares the renderer.
    ViewTest() : document([this](const std::string& text) { messages.push_back(text); }) {
        options.m_crBackground = MakeColorRef(200, 220, 240);
        options.m_strFontName = "Courier";
    }

    void Open(const QByteArray& bytes) {
        // Numbered names, as doc1.txt then doc2.txt, so each Open writes a new file rather than
        // one the document already read.
        const std::string name = "doc" + std::to_string(++files) + ".txt";
        ASSERT_TRUE(document.OnOpenDocument(folder.Write(name, bytes.toStdString())));
    }

    CLecternView& View() {
        // Made lazily so that a test can open a document first; the constructor sets the renderer
        // up for whatever is open, and later opens reach it through the opened observer.
        if (!view) {
            view = std::make_unique<CLecternView>(document, options);
            view->resize(400, 300);
            view->show();
        }
        return *view;
    }

    // Paints the page as the window would and returns what it shows.
    QImage Paint() {
        // Lets pending show, resize and scroll events reach the view before it is rendered.
        QApplication::processEvents();
        QImage image(View().viewport()->size(), QImage::Format_RGB32);
        // Any pixel the paint leaves untouched stays magenta and fails a colour check.
        image.fill(Qt::magenta);
        View().viewport()->render(&image);
        return image;
    }

    // The extent a whole pass over the lines gives, measured the way the view measures.
    RenderSize PlainExtent(const std::vector<QString>& lines) {
        // Takes the renderer's margins as given: each line starts 5 pixels in, and 10 pixels are
        // added to both width and height, so no lines give 10 by 10.
        QImage device(1, 1, QImage::Format_RGB32);
        const QFontMetrics metrics(CQtFontCache::ToQFont({"Courier", -12, 400}), &device);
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

TEST_F(ViewTest, ExtentComesFromTheFirstPaintAndStaysUntilTheNextDocument) {
    Open("first line\r\nsecond, longer line\r\nthird\r\n");
    // Before any paint the sizes are the prepared size, with steps derived by SetScrollSizes: a
    // page of 100 / 10 = 10 and a line of 10 / 10 = 1.
    ExpectSizes(View().GetScrollSizes(), {100, 100}, {10, 10}, {1, 1});

    Paint();
    const RenderSize drawn = PlainExtent({"first line", "second, longer line", "third"});
    // After the first paint, the steps are the view's fixed page and line steps.
    ExpectSizes(View().GetScrollSizes(), drawn, {400, 100}, {15, 5});

    View().resize(120, 40);
    View().verticalScrollBar()->setValue(20);
    Paint();
    ExpectSizes(View().GetScrollSizes(), drawn, {400, 100}, {15, 5});
    // The range is far below bar_limit, so one bar unit is one pixel and the maximum is the extent
    // less the visible height.
    EXPECT_EQ(View().verticalScrollBar()->maximum(), drawn.cy - View().viewport()->height());
    EXPECT_EQ(View().verticalScrollBar()->pageStep(), 100);
    EXPECT_EQ(View().horizontalScrollBar()->singleStep(), 15);
}

TEST_F(ViewTest, ShorterDocumentResetsTheExtent) {
    std::vector<QString> lines;
    QByteArray longText;
    for (int i = 0; i < 200; ++i) {
        lines.push_back("line number " + QString::number(i));
        longText += lines.back().toLatin1() + "\n";
    }
    Open(longText);
    View().verticalScrollBar()->setValue(0);
    Paint();
    EXPECT_EQ(View().GetScrollSizes().total, PlainExtent(lines));
    // The opened observer must bring this back to 0 for the next document.
    View().verticalScrollBar()->setValue(500);

    Open("short\n");
    ExpectSizes(View().GetScrollSizes(), {100, 100}, {10, 10}, {1, 1});
    EXPECT_EQ(View().verticalScrollBar()->value(), 0);
    Paint();
    ExpectSizes(View().GetScrollSizes(), PlainExtent({"short"}), {400, 100}, {15, 5});
    EXPECT_EQ(View().verticalScrollBar()->maximum(), 0);
}

TEST_F(ViewTest, EmptyDocumentHasTenByTenExtentAndNoScrollRange) {
    // No lines: the extent is the margins alone, as PlainExtent of no lines gives.
    document.OnNewDocument();
    Paint();
    ExpectSizes(View().GetScrollSizes(), {10, 10}, {400, 100}, {15, 5});
    EXPECT_EQ(View().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(View().horizontalScrollBar()->maximum(), 0);
}

void ExpectFilledWith(const QImage& image, QColor colour) {
    // The four corners and a point near the bottom middle, below or beside any text.
    for (QPoint at : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                      QPoint(image.width() - 1, image.height() - 1),
                      QPoint(image.width() / 2, image.height() - 5)})
        EXPECT_EQ(image.pixelColor(at), colour) << at.x() << "," << at.y();
}

TEST_F(ViewTest, PageColourFillsTheWholeClientArea) {
    Open("<html><body bgcolor=#2040C0 text=#FFFFFF>\n<h1>Short</h1>\n");
    ExpectFilledWith(Paint(), QColor(32, 64, 192));
}

TEST_F(ViewTest, PlainDocumentUsesTheOptionsBackground) {
    Open("plain text\n");
    ExpectFilledWith(Paint(), Colour(options.m_crBackground));
}

TEST_F(ViewTest, PageColourFillsTheClientAreaWhenScrolled) {
    QByteArray text = "<html><body bgcolor=#102030>\n";
    for (int i = 0; i < 100; ++i)
        text += "<b>line</b> " + QByteArray::number(i) + "\n";
    Open(text);
    Paint();
    // At the far end, the part past the last line and past the widest line must be page colour
    // too.
    View().verticalScrollBar()->setValue(View().verticalScrollBar()->maximum());
    View().horizontalScrollBar()->setValue(View().horizontalScrollBar()->maximum());
    ExpectFilledWith(Paint(), QColor(0x10, 0x20, 0x30));
}

// What a repaint of a strip shows must be what a paint of the whole window shows there.
TEST_F(ViewTest, PartialRepaintsShowTheSameAsAFullPaint) {
    QByteArray text = "<html><body text=#203040>\n";
    for (int i = 0; i < 300; ++i) {
        // Heading levels cycle from 1 to 5, and fonts, colours, entities and a byte above 127
        // cross line breaks, so each strip cuts through mixed runs.
        text += "<h" + QByteArray::number(i % 5 + 1) + ">Heading " + QByteArray::number(i) +
                "\n still heading</h1> <font color=#c00000>red &auml;&szlig; <b>bold\n";
        text += "bold</font> &lt;" + QByteArray::number(i) + "&gt; \x80 </b>plain\n\n";
    }
    Open(text);
    Paint();
    View().verticalScrollBar()->setValue(2345);
    const QImage full = Paint();

    QImage strips(full.size(), QImage::Format_RGB32);
    strips.fill(Qt::magenta);
    // Each 7-pixel strip is rendered alone at its offset, as a partial repaint would be, and the
    // strips together must equal the full paint.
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
    View().resize(480, 260);
    const QImage shot = Paint();
    // Setting the variable to a file path saves the shot for a look by eye.
    if (const QByteArray path = qgetenv("LECTERN_VIEW_SHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));

    int red = 0;
    int green = 0;
    int navy = 0;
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
    // The bottom-right corner lies past the text and shows the body's BGCOLOR.
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(255, 255, 226));
}

// A tab is one character wide, not a jump to a tab stop.
TEST(QtDeviceContext, TabsAreNotExpanded) {
    QImage image(200, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    CQtFontCache fonts;
    CQtDeviceContext dc(painter, image.rect(), fonts);
    // Both texts are measured from the font's advances, where a tab takes a blank's width, so they
    // come out equal.
    dc.SelectFont({"Courier", -12, 400});
    EXPECT_EQ(TextExtent(dc.GetFontMetrics(), "a\tb"), TextExtent(dc.GetFontMetrics(), "a b"));
}

} // namespace

int main(int argc, char** argv) {
    // Made before the tests run, since every widget, font and painter they create needs a
    // QApplication.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
