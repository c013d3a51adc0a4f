// Prints, per document size, how long the view takes to paint a markup document: the first
// paint after the document is set up (which measures every line), a repaint in the middle of
// the document, and for comparison one pass that draws and measures every line.
#include "lectern_doc.h"
#include "lectern_options.h"
#include "lectern_view.h"
#include "qt_device_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <cstdio>
#include <string>

namespace {

constexpr int kRepaints = 50;

void FillDocument(CTextLineList& lines, int count) {
    lines.Clear();
    lines.AddLine("<HTML><BODY TEXT=#000040 BGCOLOR=#FFFFE2>");
    for (int i = 1; i < count; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 8) {
        case 0:
            lines.AddLine("<H2>Section " + n + "</H2>");
            break;
        case 3:
            lines.AddLine("");
            break;
        case 5:
            lines.AddLine("Some <B>bold</B> words and <FONT COLOR=#C00000>red " + n +
                          "</FONT> text, &Auml;rger &uuml;ber &lt;tags&gt;.");
            break;
        default:
            lines.AddLine("Line " + n + " of a read-me file: plain words that fill the width.");
        }
    }
}

double Milliseconds(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

double TimePaint(CLecternView& view, QImage& image) {
    QElapsedTimer timer;
    timer.start();
    view.viewport()->render(&image);
    return Milliseconds(timer);
}

// One pass of the renderer that draws and measures every line, as if nothing were cached
// and the whole document needed painting.
double TimeEveryLinePass(CLecternDoc& document, const LecternOptions& options, QImage& image) {
    CMarkupRenderer renderer;
    renderer.Prepare(&document.m_lines, options.m_strFontName, options.m_crText,
                     options.m_crBackground);
    QPainter painter(&image);
    CQtDeviceContext dc(painter, QRect(0, 0, 1 << 30, 1 << 30));
    QElapsedTimer timer;
    timer.start();
    renderer.Draw(&dc, RenderRect{0, 0, image.width(), image.height()});
    return Milliseconds(timer);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CLecternDoc document([](const std::string&) {});
    LecternOptions options;
    CLecternView view(document, options);
    view.resize(800, 600);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);

    std::printf("%8s %16s %14s %22s\n", "lines", "first paint ms", "repaint ms",
                "every-line pass ms");
    for (int count : {1000, 32767, 100000}) {
        FillDocument(document.m_lines, count);
        view.OnInitialUpdate();
        const double first = TimePaint(view, image);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        double repaint = 0;
        for (int i = 0; i < kRepaints; ++i)
            repaint += TimePaint(view, image);
        const double everyLine = TimeEveryLinePass(document, options, image);
        std::printf("%8d %16.1f %14.2f %22.1f\n", count, first, repaint / kRepaints, everyLine);
    }
    return 0;
}
