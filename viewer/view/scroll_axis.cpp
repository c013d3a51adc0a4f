/*
 * Maps a page position in pixels onto a scroll bar's int range. Set fixes the scrollable range,
 * the pixels each bar unit stands for and the steps in units. MoveTo and MoveToValue keep the
 * position inside that range and note whether it stands at the end.
 */
#include "scroll_axis.h"

#include <algorithm>

namespace lectern::view {

namespace {

int Units(std::int64_t pixels, std::int64_t unit) {
    return static_cast<int>(std::max<std::int64_t>(1, pixels / unit));
}

} // namespace

void ScrollAxis::Set(std::int64_t total, int client, int pageStep, int lineStep) {
    range_ = std::max<std::int64_t>(0, total - client);
    // Rounded up so the maximum never passes bar_limit: a range of 3 × 2^30 pixels gives a unit of
    // 3 and a maximum of 2^30.
    unit_ = std::max<std::int64_t>(1, (range_ + bar_limit - 1) / bar_limit);
    maximum_ = static_cast<int>((range_ + unit_ - 1) / unit_);
    pageStep_ = Units(pageStep, unit_);
    singleStep_ = Units(lineStep, unit_);
    visibleSpan_ = Units(client, unit_);
    if (followsEnd_ && atEnd_)
        position_ = range_;
    else
        MoveTo(position_);
}

std::int64_t ScrollAxis::PositionOf(int value) const {
    return std::clamp<std::int64_t>(value * unit_, 0, range_);
}

// The end of the page is the bar's end, also when the last unit is only partly used.
int ScrollAxis::ValueOf(std::int64_t position) const {
    if (position >= range_)
        return maximum_;
    return static_cast<int>(std::max<std::int64_t>(position, 0) / unit_);
}

void ScrollAxis::MoveTo(std::int64_t position) {
    position_ = std::clamp<std::int64_t>(position, 0, range_);
    atEnd_ = range_ > 0 && position_ == range_;
}

void ScrollAxis::MoveToValue(int value) {
    if (value != Value())
        MoveTo(PositionOf(value));
}

} // namespace lectern::view
