#include "markup_line_layout.h"

#include <algorithm>

namespace lectern::render {

void CMarkupLineLayout::Clear(const LineState& start) {
    checkpoints_.assign(1, Checkpoint{0, 0, start});
    longLines_.clear();
    measured_ = 0;
    height_ = 0;
    maxRight_ = 0;
    next_ = start;
    linesSinceCheckpoint_ = 0;
    bytesSinceCheckpoint_ = 0;
    complete_ = false;
}

void CMarkupLineLayout::AddLine(int height, std::int64_t right, std::size_t bytes,
                                const LineState& next) {
    ++measured_;
    height_ += height;
    maxRight_ = std::max(maxRight_, right);
    next_ = next;
    ++linesSinceCheckpoint_;
    bytesSinceCheckpoint_ += bytes;
    if (linesSinceCheckpoint_ >= lines_per_checkpoint ||
        bytesSinceCheckpoint_ >= bytes_per_checkpoint) {
        // The checkpoint names the next line to measure and the top it will have.
        checkpoints_.push_back({measured_, height_, next_});
        linesSinceCheckpoint_ = 0;
        bytesSinceCheckpoint_ = 0;
    }
}

void CMarkupLineLayout::AddLongLine(LongLine line) {
    longLines_.push_back(std::move(line));
}

const Checkpoint& CMarkupLineLayout::CheckpointAt(std::int64_t y) const {
    // Example: checkpoint tops 0, 500 and 1100 with y 700 stop at 1100, so 500 is returned; a y
    // above 0 falls back to the first.
    const auto after =
        std::upper_bound(checkpoints_.begin(), checkpoints_.end(), y,
                         [](std::int64_t v, const Checkpoint& c) { return v < c.top; });
    return after == checkpoints_.begin() ? checkpoints_.front() : *std::prev(after);
}

const LongLine* CMarkupLineLayout::FindLongLine(int line) const {
    // The binary search needs long lines added in rising index order, as front-to-back measuring
    // adds them.
    const auto found = std::lower_bound(longLines_.begin(), longLines_.end(), line,
                                        [](const LongLine& l, int v) { return l.line < v; });
    return found != longLines_.end() && found->line == line ? &*found : nullptr;
}

} // namespace lectern::render
