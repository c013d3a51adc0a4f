#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lectern::lines {

// Where each line of a store begins, as 64-bit offsets kept in 32 bits each: offsets never
// decrease, so the few places where they pass a further 4 GiB are enough to restore the rest.
class LineOffsets {
public:
    void clear();
    void reserve(std::size_t count) { low_.reserve(count); }
    // offset is not below the last one. Throws std::bad_alloc when memory runs out; the
    // offsets are then unchanged.
    void push_back(std::uint64_t offset);
    std::uint64_t operator[](std::size_t index) const;
    std::size_t size() const { return low_.size(); }

private:
    std::vector<std::uint32_t> low_;
    // The index of the first offset of each further 4 GiB.
    std::vector<std::size_t> wraps_;
};

} // namespace lectern::lines
