#pragma once

#include "device_context.h"
#include "markup_entities.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lectern::render {

// A place in a long run where drawing can start: the source position of a character and the
// run's width up to it, in 1/64 pixel.
struct RunMark {
    std::size_t pos = 0;
    std::int64_t x64 = 0;
};
using RunMarks = std::vector<RunMark>;

// Marks are kept about this many source bytes apart.
constexpr std::size_t run_mark_spacing = 4096;

// The run's width in 1/64 pixel; with marks given, they are filled for the run.
std::int64_t RunWidth64(const EntityRun& run, const FontMetrics& metrics, RunMarks* marks);

// The characters of a run that reach into [left, right), in pixels from the run's start.
struct Stretch {
    std::size_t from = 0;
    std::size_t to = 0;
    std::int64_t x64 = 0; // where the stretch starts, from the run's start
};

// Looks from the last mark before left on, so a long run is not walked from its beginning.
Stretch VisibleStretch(const EntityRun& run, const FontMetrics& metrics, std::int64_t left,
                       std::int64_t right, const RunMarks& marks);

} // namespace lectern::render
