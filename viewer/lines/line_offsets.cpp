/*
 * Restores each 64-bit offset from its low 32 bits plus the count of wraps_ entries at or before
 * its index.
 */
#include "line_offsets.h"

#include <algorithm>

namespace lectern::lines {

void LineOffsets::clear() {
    // Swapping with empty vectors frees their memory, which clear alone would keep.
    std::vector<std::uint32_t>().swap(low_);
    std::vector<std::size_t>().swap(wraps_);
}

void LineOffsets::push_back(std::uint64_t offset) {
    const std::uint64_t high = offset >> 32;
    if (high > wraps_.size()) {
        // A line may pass more than one 4 GiB boundary at once.
        const std::size_t before = wraps_.size();
        // Each boundary up to high records this offset's index: with 5 offsets stored and no
        // wraps, a 9 GiB offset (high 2) makes wraps_ {5, 5}.
        wraps_.resize(high, low_.size());
        try {
            low_.push_back(static_cast<std::uint32_t>(offset));
        } catch (...) {
            // The added boundaries are removed again so that a failed push leaves the table as it
            // was.
            wraps_.resize(before);
            throw;
        }
        return;
    }
    low_.push_back(static_cast<std::uint32_t>(offset));
}

std::uint64_t LineOffsets::operator[](std::size_t index) const {
    // The count of wraps at or before index is the high part: with wraps_ {5, 5}, index 5 gives 2
    // and index 4 gives 0.
    const auto high = std::upper_bound(wraps_.begin(), wraps_.end(), index) - wraps_.begin();
    return static_cast<std::uint64_t>(high) << 32 | low_[index];
}

} // namespace lectern::lines
