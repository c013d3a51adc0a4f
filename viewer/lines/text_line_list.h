#pragma once

#include "byte_buffer.h"
#include "line_offsets.h"

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace lectern::lines {

// The document's lines in file order, with one read cursor for passes over them. Lines are raw
// bytes of the file (code page 1252) without their line ends, held back to back in one buffer
// with a table of where each begins, so that any line is at hand at once.
class CTextLineList {
public:
    enum class AddResult { Stored, StoreFull, OutOfMemory };

    // The count is an int, so the store never holds more than INT_MAX lines; a smaller
    // limit lets the full store be shown without two billion lines.
    explicit CTextLineList(int maxCount = INT_MAX) : maxCount_(maxCount) {}

    void Clear();
    // Appends the line unless the store is full or memory runs out; the caller reports why.
    AddResult AddLine(std::string_view line);

    // The store's read cursor, the line-by-line reading every line store offers its readers:
    // GetFirst gives the first line, GetNext the next; with no line left both give false and "".
    bool GetFirst(std::string& out);
    bool GetNext(std::string& out);

    // A pass with that cursor: Rewind once, then NextLine until it returns false. The renderer
    // reads by index instead (Line below), so that a paint can start at any line.
    void Rewind() { rewound_ = true; }
    bool NextLine(std::string& out);

    int GetCount() const { return static_cast<int>(starts_.size()); }
    int GetMaxCount() const { return maxCount_; }

    // The line at index (0 <= index < GetCount()); valid until the store changes.
    std::string_view Line(int index) const;
    // Every line's bytes back to back, in order; and the index of the line that holds the byte
    // at an offset into them (offset < Text().size()).
    std::string_view Text() const { return {text_.data(), static_cast<std::size_t>(textEnd_)}; }
    int LineAt(std::uint64_t offset) const;
    // Goes up with every change of the lines, so that a reader can tell that what it learnt of
    // them is out of date.
    std::uint64_t Generation() const { return generation_; }

protected:
    // Loading in place: the bytes become the store's buffer, and lines are then taken from it
    // front to back, each moved down to follow the line before. expectedLines only reserves room.
    void BeginInPlace(ByteBuffer bytes, std::size_t expectedLines);
    // The line of length bytes at from, which lies at or beyond the end of the stored lines.
    AddResult AddLineInPlace(std::size_t from, std::size_t length);
    void EndInPlace();

private:
    AddResult Record(std::uint64_t start);

    ByteBuffer text_;
    std::uint64_t textEnd_ = 0;
    LineOffsets starts_;
    static constexpr int after_last = -1;
    int cursor_ = after_last;
    bool rewound_ = true;
    int maxCount_;
    std::uint64_t generation_ = 0;
};

} // namespace lectern::lines
