// A file shown by the viewer's renderer: set up for the document, painted whole on a recording
// device context, then repainted in bands. A band must show exactly what the whole paint shows
// there, and every paint must give the same extent.
#include "markup_renderer.h"
#include "recording_device_context.h"
#include "text_line_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace lectern::common;
using namespace lectern::document;
using namespace lectern::render;

namespace {

using TextRun = CRecordingDeviceContext::TextRun;

constexpr RenderRect window{0, 0, 640, 480};
constexpr int band_height = 50;
// Far more than the pages of the inputs the fuzzer is given.
constexpr int max_page_height = 1 << 30;

void Fail(const char* what, int top) {
    std::fprintf(stderr, "%s (band at %d)\n", what, top);
    std::abort();
}

bool Before(const TextRun& a, const TextRun& b) {
    return std::tie(a.y, a.x, a.text, a.font.face, a.font.height, a.font.weight, a.colour) <
           std::tie(b.y, b.x, b.text, b.font.face, b.font.height, b.font.weight, b.colour);
}

std::vector<TextRun> Sorted(std::vector<TextRun> runs) {
    std::sort(runs.begin(), runs.end(), Before);
    return runs;
}

// The runs of the whole paint that reach into the band.
std::vector<TextRun> InBand(const std::vector<TextRun>& runs, int top) {
    std::vector<TextRun> inside;
    for (const TextRun& run : runs)
        if (run.y + CRecordingDeviceContext::TextHeight(run.font) > top &&
            run.y < top + band_height)
            inside.push_back(run);
    return inside;
}

void CheckBand(CMarkupRenderer& renderer, const std::vector<TextRun>& whole, PageExtent extent,
               int top) {
    CRecordingDeviceContext band;
    band.clipBox = {0, top, window.right, top + band_height};
    if (!(renderer.Draw(&band, window) == extent))
        Fail("a repaint gives another extent", top);
    const std::vector<TextRun> drawn = Sorted(band.runs);
    if (!std::includes(whole.begin(), whole.end(), drawn.begin(), drawn.end(), Before))
        Fail("a repaint draws what the whole paint does not", top);
    const std::vector<TextRun> due = InBand(whole, top);
    if (!std::includes(drawn.begin(), drawn.end(), due.begin(), due.end(), Before))
        Fail("a repaint leaves out what the whole paint draws there", top);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CTextLineFile lines;
    lines.Load(std::string_view(reinterpret_cast<const char*>(data), size),
               [](const std::string&) {});
    CMarkupRenderer renderer;
    renderer.Prepare(&lines, "Courier", MakeColorRef(0, 0, 0), MakeColorRef(255, 255, 226));
    // The whole page, but only as wide as the window: a long line is drawn only where the
    // window shows it, in a band as in the whole paint.
    CRecordingDeviceContext whole;
    whole.clipBox = {0, 0, window.right, max_page_height};
    const PageExtent extent = renderer.Draw(&whole, window);
    const std::vector<TextRun> runs = Sorted(whole.runs);
    const int height = static_cast<int>(std::min<std::int64_t>(extent.cy, max_page_height));
    for (int top : {0, height / 3, 2 * height / 3, height - band_height})
        CheckBand(renderer, runs, extent, top);
    return 0;
}
