#include "text_line_list.h"

#include <climits>
#include <new>

void CTextLineList::Clear() {
    lines_.clear();
    lines_.shrink_to_fit();
    cursor_ = 0;
}

void CTextLineList::AddLine(std::string line) {
    if (lines_.size() >= static_cast<std::size_t>(INT_MAX))
        throw std::bad_alloc();
    lines_.push_back(std::move(line));
}

bool CTextLineList::GetFirst(std::string& out) {
    cursor_ = 0;
    return GetNext(out);
}

bool CTextLineList::GetNext(std::string& out) {
    if (cursor_ >= lines_.size()) {
        out.clear();
        return false;
    }
    out = lines_[cursor_++];
    return true;
}

bool CTextLineList::NextLine(std::string& out) {
    if (rewound_) {
        rewound_ = false;
        return GetFirst(out);
    }
    return GetNext(out);
}
