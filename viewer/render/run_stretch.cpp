/*
 * Measures entity runs in 1/64 pixel from a font's per-byte advances, and finds which characters
 * of a run fall inside a pixel range. RunWidth64 leaves marks along a long run, and VisibleStretch
 * starts its walk from the last mark at or before the left edge.
 */
#include "run_stretch.h"

#include <algorithm>

namespace lectern::render {

std::int64_t RunWidth64(const EntityRun& run, const FontMetrics& metrics, RunMarks* marks) {
    std::int64_t width = 0;
    std::size_t nextMark = run_mark_spacing;
    // A mark holds the width before the character at pos. The first mark lands on the first
    // character at or past byte 4096, and position 0 needs no mark.
    run.ForEachFrom(0, [&](std::size_t pos, std::size_t, char byte) {
        if (marks != nullptr && pos >= nextMark) {
            marks->push_back({pos, width});
            nextMark = pos + run_mark_spacing;
        }
        width += metrics.advance64[static_cast<unsigned char>(byte)];
        return true;
    });
    return width;
}

Stretch VisibleStretch(const EntityRun& run, const FontMetrics& metrics, std::int64_t left,
                       std::int64_t right, const RunMarks& marks) {
    const std::int64_t left64 = left * 64;
    const std::int64_t right64 = right * 64;
    const auto after = std::upper_bound(marks.begin(), marks.end(), left64,
                                        [](std::int64_t x, const RunMark& m) { return x < m.x64; });
    const RunMark start = after == marks.begin() ? RunMark{} : *std::prev(after);

    Stretch stretch{start.pos, start.pos, start.x64};
    std::int64_t x64 = start.x64;
    bool reached = false;
    run.ForEachFrom(start.pos, [&](std::size_t pos, std::size_t length, char byte) {
        if (x64 >= right64)
            return false;
        x64 += metrics.advance64[static_cast<unsigned char>(byte)];
        // With 1-pixel characters, left 2 and right 4: characters 0 and 1 end at or before 128 and
        // are skipped, 2 and 3 are taken, and the walk stops at 256. The result is {2, 4, 128}.
        if (!reached && x64 <= left64) {
            // Wholly left of the stretch.
            stretch = {pos + length, pos + length, x64};
            return true;
        }
        reached = true;
        stretch.to = pos + length;
        return true;
    });
    return stretch;
}

} // namespace lectern::render
