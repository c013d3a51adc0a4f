#pragma once

#include <cstdint>

namespace lectern::view {

// One direction of scrolling over a page that may be far longer than a scroll bar can count.
// Up to bar_limit pixels of scrolling the bar counts pixels; beyond, each unit of the bar stands
// for a whole number of pixels, enough to reach the end of the page, and the steps become units.
//
// The axis keeps the page position it shows, in pixels, so that the bar's units changing under
// it move nothing. An axis that follows its end keeps a view moved to the end of the page at the
// end, however the page or the visible part changes, until the view is moved elsewhere.
class ScrollAxis {
public:
    static constexpr std::int64_t bar_limit = std::int64_t{1} << 30;

    explicit ScrollAxis(bool followsEnd = false) : followsEnd_(followsEnd) {}

    // total: the page's extent; client: the visible part; pageStep, lineStep: pixels. The
    // position stays where it is, as far as the new extent reaches, or at the end it follows.
    void Set(std::int64_t total, int client, int pageStep, int lineStep);

    int Maximum() const { return maximum_; }
    int PageStep() const { return pageStep_; }
    int SingleStep() const { return singleStep_; }
    // The visible part in bar units, which sizes the bar's thumb.
    int VisibleSpan() const { return visibleSpan_; }

    // The page position, in pixels, that a bar value shows, and the bar value of a position.
    std::int64_t PositionOf(int value) const;
    int ValueOf(std::int64_t position) const;

    // The page position shown, and the bar value that shows it.
    std::int64_t Position() const { return position_; }
    int Value() const { return ValueOf(position_); }
    void MoveTo(std::int64_t position);
    // The bar was moved to value; a bar that still shows the position leaves it as it is.
    void MoveToValue(int value);

private:
    bool followsEnd_;
    // The view stands at the end of a page taller than the visible part, or stood there before
    // the page or the visible part last changed.
    bool atEnd_ = false;
    std::int64_t range_ = 0;
    std::int64_t unit_ = 1;
    std::int64_t position_ = 0;
    int maximum_ = 0;
    int pageStep_ = 1;
    int singleStep_ = 1;
    int visibleSpan_ = 1;
};

} // namespace lectern::view
