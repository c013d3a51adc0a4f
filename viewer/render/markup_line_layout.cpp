#include "markup_line_layout.h"

#include <algorithm>

void CMarkupLineLayout::Clear() {
    lines_.clear();
    totalHeight_ = 0;
    maxRight_ = 0;
    measured_ = false;
}

void CMarkupLineLayout::Finish(int totalHeight, int maxRight) {
    totalHeight_ = totalHeight;
    maxRight_ = maxRight;
    measured_ = true;
}

int CMarkupLineLayout::FirstLineEndingBelow(int y) const {
    // Lines follow each other without gaps, so their bottoms never decrease.
    const auto first = std::partition_point(
        lines_.begin(), lines_.end(), [y](const LineStart& l) { return l.top + l.height <= y; });
    return static_cast<int>(first - lines_.begin());
}
