#pragma once

#include "colour.h"
#include "markup_entities.h"
#include "run_stretch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lectern::render {

// The renderer's seven fonts, in the order the renderer holds them.
enum class FontSlot : std::uint8_t { Normal, H1, H2, H3, H4, H5, Bold };

// The drawing state in force where a line starts, set by the tags of the lines above it.
struct LineState {
    FontSlot font = FontSlot::Normal;
    common::ColorRef textColour = 0;
    bool bodySeen = false;
    bool operator==(const LineState&) const = default;
};

// A line from which a paint can start without walking the lines above it.
struct Checkpoint {
    int line = 0;
    std::int64_t top = 0;
    LineState state;
};

// A text run of a long line, kept so that a paint draws the line's visible stretch without
// reading the line from its beginning.
struct RunPlace {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::int64_t x = 0; // page pixels
    std::int64_t width = 0;
    FontSlot font = FontSlot::Normal;
    common::ColorRef colour = 0;
    EntityCutoff entities;
    RunMarks marks;
};

struct LongLine {
    int line = 0;
    int height = 0;
    LineState next;
    std::vector<RunPlace> runs;
};

// What is known of the lines of one prepared document, measured front to back: where every
// measured line lies (kept at checkpoints a few lines or a few kilobytes apart), the widest right
// edge, the drawing state after the last measured line, and the runs of long lines.
class CMarkupLineLayout {
public:
    // Lines from this length on are kept as long lines.
    static constexpr std::size_t long_line_bytes = 64 * 1024;

    void Clear(const LineState& start);
    // The next line has been measured: height pixels high, reaching right (0 when it draws no
    // text), bytes long, leaving next in force.
    void AddLine(int height, std::int64_t right, std::size_t bytes, const LineState& next);
    void AddLongLine(LongLine line);
    void Finish() { complete_ = true; }

    bool IsComplete() const { return complete_; }
    int MeasuredCount() const { return measured_; }
    std::int64_t MeasuredHeight() const { return height_; }
    std::int64_t MaxRight() const { return maxRight_; }
    const LineState& NextState() const { return next_; }

    // The last checkpoint whose line starts at or above y.
    const Checkpoint& CheckpointAt(std::int64_t y) const;
    // The long line of that index, or null.
    const LongLine* FindLongLine(int line) const;

private:
    static constexpr int lines_per_checkpoint = 32;
    static constexpr std::size_t bytes_per_checkpoint = 32 * 1024;

    std::vector<Checkpoint> checkpoints_;
    std::vector<LongLine> longLines_;
    int measured_ = 0;
    std::int64_t height_ = 0;
    std::int64_t maxRight_ = 0;
    LineState next_;
    int linesSinceCheckpoint_ = 0;
    std::size_t bytesSinceCheckpoint_ = 0;
    bool complete_ = false;
};

} // namespace lectern::render
