#include "text_line_list.h"

#include <new>

void CTextLineList::Clear() {
    lines_.clear();
    lines_.shrink_to_fit();
    cursor_ = kAfterLast;
}

CTextLineList::AddResult CTextLineList::AddLine(std::string line) {
    if (GetCount() >= maxCount_)
        return AddResult::StoreFull;
    try {
        lines_.push_back(std::move(line));
    } catch (const std::bad_alloc&) {
        return AddResult::OutOfMemory;
    }
    return AddResult::Stored;
}

bool CTextLineList::GetFirst(std::string& out) {
    cursor_ = 0;
    return GetNext(out);
}

bool CTextLineList::GetNext(std::string& out) {
    if (cursor_ >= lines_.size()) {
        // A pass that found no line stays ended, also when lines are added later.
        cursor_ = kAfterLast;
        out.clear();
        return false;
    }
    out = lines_[cursor_++];
    // Past the last line the cursor stays at its end, also when lines are added later.
    if (cursor_ == lines_.size())
        cursor_ = kAfterLast;
    return true;
}

bool CTextLineList::NextLine(std::string& out) {
    if (rewound_) {
        rewound_ = false;
        return GetFirst(out);
    }
    return GetNext(out);
}
