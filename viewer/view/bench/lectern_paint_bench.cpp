// Prints how fast the viewer shows documents. First, per document size, the paints of a markup
// document held in memory: the first paint after the document is set up, a repaint in the middle
// of the document, and for comparison one pass that draws and measures every line. Then, for
// generated files from a 1,000-line read-me to 100 MB (500 MB with --large), each opened in a
// fresh process: loading, the first paint, measuring the rest, repaints at the top, middle and
// end, and the peak resident memory as a multiple of the file's size.
#include "bench_documents.h"
#include "bench_process.h"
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
#include <cstring>
#include <string>

using namespace lectern::app;
using namespace lectern::document;
using namespace lectern::lines;
using namespace lectern::render;
using namespace lectern::view;

namespace {

constexpr int repaints = 50;
// A repaint is timed this long, or repaints times, whichever comes first.
constexpr double repaint_budget_ms = 300;

void FillDocument(CTextLineList& lines, int count) {
    lines.Clear();
    for (const std::string& line : ReadMeLines(count))
        lines.AddLine(line);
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

double AverageRepaint(CLecternView& view, QImage& image) {
    double total = 0;
    int count = 0;
    while (count < repaints && total < repaint_budget_ms) {
        total += TimePaint(view, image);
        ++count;
    }
    return total / count;
}

// One pass of the renderer that draws and measures every line, as if nothing were cached
// and the whole document needed painting.
double TimeEveryLinePass(CLecternDoc& document, const LecternOptions& options, QImage& image) {
    CMarkupRenderer renderer;
    renderer.Prepare(&document.m_lines, options.m_strFontName, options.m_crText,
                     options.m_crBackground);
    QPainter painter(&image);
    CQtFontCache fonts;
    CQtDeviceContext dc(painter, QRect(0, 0, 1 << 30, 1 << 30), fonts);
    QElapsedTimer timer;
    timer.start();
    renderer.Draw(&dc, RenderRect{0, 0, image.width(), image.height()});
    return Milliseconds(timer);
}

void PrintInMemoryTable(CLecternDoc& document, const LecternOptions& options, CLecternView& view,
                        QImage& image) {
    std::printf("Markup documents in memory\n%8s %16s %14s %22s\n", "lines", "first paint ms",
                "repaint ms", "every-line pass ms");
    for (int count : {1000, 32767, 100000}) {
        FillDocument(document.m_lines, count);
        view.OnInitialUpdate();
        const double first = TimePaint(view, image);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        const double repaint = AverageRepaint(view, image);
        const double everyLine = TimeEveryLinePass(document, options, image);
        std::printf("%8d %16.1f %14.2f %22.1f\n", count, first, repaint, everyLine);
    }
}

// Lets the viewer measure the rest of the document, as it does while idle.
void FinishMeasuring(CLecternView& view) {
    while (view.IsMeasuring())
        QApplication::processEvents();
}

// Scrolls both ways: the top, middle or end of a long document, or of a long line.
double RepaintAt(CLecternView& view, QImage& image, double share) {
    for (QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()})
        bar->setValue(static_cast<int>(bar->maximum() * share));
    QApplication::processEvents();
    return AverageRepaint(view, image);
}

// The child's part: opens one file in a fresh viewer and prints its row of the file table.
int RunFileCase(const char* name, const char* path) {
    int qtArgc = 1;
    char programName[] = "lectern_paint_bench";
    char* qtArgv[] = {programName, nullptr};
    QApplication app(qtArgc, qtArgv);
    CLecternDoc document(
        [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    LecternOptions options;
    CLecternView view(document, options);
    view.resize(800, 600);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    TimePaint(view, image); // fonts loaded before anything is timed
    ResetPeakMemory();
    const double baseMb = CurrentMemoryMb();

    QElapsedTimer timer;
    timer.start();
    if (!document.OnOpenDocument(path))
        return 1;
    const double load = Milliseconds(timer);
    const double first = TimePaint(view, image);
    const double startToFirstPaint = Milliseconds(timer);
    timer.restart();
    FinishMeasuring(view);
    const double measured = Milliseconds(timer);
    const double top = RepaintAt(view, image, 0);
    const double middle = RepaintAt(view, image, 0.5);
    const double end = RepaintAt(view, image, 1);
    const double fileMb = FileSizeMb(path);
    const double peakMb = PeakMemoryMb();
    std::printf("%-18s %8.1f %8.1f %9.1f %11.1f %10.1f %8.2f %8.2f %8.2f %8.0f %6.2f %7.0f\n", name,
                fileMb, load, first, startToFirstPaint, measured, top, middle, end, peakMb,
                peakMb / fileMb, baseMb);
    return 0;
}

void PrintFileTable(const char* self, bool large) {
    std::printf(
        "\nFiles, each opened in a fresh process (times in ms; peak resident memory in MB,\n"
        "as a multiple of the file, and the viewer's own before it opened the file)\n"
        "%-18s %8s %8s %9s %11s %10s %8s %8s %8s %8s %6s %7s\n",
        "file", "MB", "load", "1st paint", "start-paint", "measuring", "top", "middle", "end",
        "peak MB", "xfile", "base MB");
    std::fflush(stdout);
    const BenchFolder folder;
    for (const BenchFile& file : BenchFiles(large)) {
        const std::string path = folder.Path(file.name);
        file.generate(path);
        RunChild(self, {"--file", file.name, path});
        RemoveFile(path);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::strcmp(argv[1], "--file") == 0)
        return RunFileCase(argv[2], argv[3]);
    const bool large = argc == 2 && std::strcmp(argv[1], "--large") == 0;
    if (argc > 1 && !large) {
        std::fprintf(stderr, "usage: lectern_paint_bench [--large]\n"
                             "  --large  also opens files of 500 MB\n");
        return 2;
    }
    {
        QApplication app(argc, argv);
        CLecternDoc document([](const std::string&) {});
        LecternOptions options;
        CLecternView view(document, options);
        view.resize(800, 600);
        QImage image(view.viewport()->size(), QImage::Format_RGB32);
        PrintInMemoryTable(document, options, view, image);
    }
    PrintFileTable(argv[0], large);
    return 0;
}
