#include "text_line_list.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace lectern::lines {

void CTextLineList::Clear() {
    text_ = ByteBuffer();
    textEnd_ = 0;
    starts_.clear();
    cursor_ = after_last;
    ++generation_;
}

CTextLineList::AddResult CTextLineList::Record(std::uint64_t start) {
    if (GetCount() >= maxCount_)
        return AddResult::StoreFull;
    try {
        starts_.push_back(start);
    } catch (const std::bad_alloc&) {
        return AddResult::OutOfMemory;
    }
    ++generation_;
    return AddResult::Stored;
}

CTextLineList::AddResult CTextLineList::AddLine(std::string_view line) {
    if (GetCount() >= maxCount_)
        return AddResult::StoreFull;
    try {
        text_.append(line);
    } catch (const std::bad_alloc&) {
        return AddResult::OutOfMemory;
    }
    const AddResult result = Record(textEnd_);
    if (result == AddResult::Stored)
        textEnd_ += line.size();
    else
        text_.resize(textEnd_);
    return result;
}

void CTextLineList::BeginInPlace(ByteBuffer bytes, std::size_t expectedLines) {
    Clear();
    text_ = std::move(bytes);
    try {
        starts_.reserve(std::min<std::size_t>(expectedLines, maxCount_));
    } catch (const std::bad_alloc&) {
        // The table grows line by line instead.
    }
}

CTextLineList::AddResult CTextLineList::AddLineInPlace(std::size_t from, std::size_t length) {
    const AddResult result = Record(textEnd_);
    if (result != AddResult::Stored)
        return result;
    if (from != textEnd_)
        std::memmove(text_.data() + textEnd_, text_.data() + from, length);
    textEnd_ += length;
    return result;
}

void CTextLineList::EndInPlace() {
    text_.resize(textEnd_);
    ++generation_;
}

std::string_view CTextLineList::Line(int index) const {
    const std::uint64_t start = starts_[index];
    const std::uint64_t end = index + 1 < GetCount() ? starts_[index + 1] : textEnd_;
    return {text_.data() + start, static_cast<std::size_t>(end - start)};
}

int CTextLineList::LineAt(std::uint64_t offset) const {
    // The last line that starts at or before the offset; empty lines before it start there too.
    int low = 0;
    int high = GetCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (starts_[middle] <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low - 1;
}

bool CTextLineList::GetFirst(std::string& out) {
    cursor_ = 0;
    return GetNext(out);
}

bool CTextLineList::GetNext(std::string& out) {
    if (cursor_ < 0 || cursor_ >= GetCount()) {
        // A pass that found no line stays ended, also when lines are added later.
        cursor_ = after_last;
        out.clear();
        return false;
    }
    out = Line(cursor_++);
    // Past the last line the cursor stays at its end, also when lines are added later.
    if (cursor_ == GetCount())
        cursor_ = after_last;
    return true;
}

bool CTextLineList::NextLine(std::string& out) {
    if (rewound_) {
        rewound_ = false;
        return GetFirst(out);
    }
    return GetNext(out);
}

} // namespace lectern::lines
