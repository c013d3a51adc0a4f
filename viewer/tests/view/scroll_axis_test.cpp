/*
 * Checks ScrollAxis, which maps a page length that may pass the scroll bar's int range onto bar
 * values and back. ScrollAxes sets one page in one window, then checks the bar's maximum, steps
 * and visible span, and round trips between values and pixel positions. GrowingPages sets a page,
 * moves, then sets a new page or window size, and checks that the position stays put or, on an
 * axis that follows the end, stays at the end. The last two tests cover following the end across
 * several changes, and moving by bar values past the limit.
 */
#include "scroll_axis.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace lectern::view;

namespace {

// Expected bar values for a page of total pixels in a window of client pixels, with a page step of
// 100 and a line step of 5.
struct AxisCase {
    std::int64_t total;
    int client;
    int maximum;
    int pageStep;
    int singleStep;
    int visibleSpan;
};

// Prints a case as its total in its client.
void PrintTo(const AxisCase& axisCase, std::ostream* out) {
    *out << axisCase.total << " in " << axisCase.client;
}

class ScrollAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(ScrollAxes, ReachEveryPartOfThePage) {
    const AxisCase& c = GetParam();
    ScrollAxis axis;
    // A page step of 100 and a line step of 5, in pixels.
    axis.Set(c.total, c.client, 100, 5);
    EXPECT_EQ(axis.Maximum(), c.maximum);
    EXPECT_EQ(axis.PageStep(), c.pageStep);
    EXPECT_EQ(axis.SingleStep(), c.singleStep);
    EXPECT_EQ(axis.VisibleSpan(), c.visibleSpan);
    EXPECT_EQ(axis.PositionOf(0), 0);
    // The bar's maximum reaches the page's last window position, or 0 when the page fits.
    EXPECT_EQ(axis.PositionOf(axis.Maximum()), std::max<std::int64_t>(0, c.total - c.client));
    // Values convert to positions and back unchanged, at the ends and in between. The max keeps
    // the list valid when the maximum is 0.
    for (int value : {0, c.maximum / 3, std::max(0, c.maximum - 1), c.maximum}) {
        EXPECT_EQ(axis.ValueOf(axis.PositionOf(value)), value) << value;
    }
}

constexpr std::int64_t limit = ScrollAxis::bar_limit;

// 1000 in 300 gives 700, and a page shorter than the window gives 0. At the limit, pixels and
// values still match. 5,000,000,000 in 600 leaves 4,999,999,400 to scroll, or 999,999,880 units of
// five, and the steps and span shrink by the same five. At 2 to the 62nd the maximum is 2 to the
// 30th, and each step bottoms out at 1.
INSTANTIATE_TEST_SUITE_P(
    Pages, ScrollAxes,
    testing::Values(AxisCase{1000, 300, 700, 100, 5, 300}, AxisCase{100, 300, 0, 100, 5, 300},
                    AxisCase{limit + 300, 300, static_cast<int>(limit), 100, 5, 300},
                    // Beyond the limit every unit of the bar is five pixels.
                    AxisCase{5'000'000'000, 600, 999'999'880, 20, 1, 120},
                    AxisCase{std::int64_t{1} << 62, 600, 1'073'741'824, 1, 1, 1}));

// A page is set, moved to position, then set again at the grown sizes; expected is the position
// afterwards.
struct GrowthCase {
    const char* name;
    bool followsEnd;
    std::int64_t total;
    int client;
    std::int64_t position;
    std::int64_t grownTotal;
    int grownClient;
    std::int64_t expected;
};

void PrintTo(const GrowthCase& growthCase, std::ostream* out) {
    *out << growthCase.name;
}

class GrowingPages : public testing::TestWithParam<GrowthCase> {};

// The value must match the expected position too, so the bar and the position agree.
TEST_P(GrowingPages, KeepThePositionOrTheEnd) {
    const GrowthCase& c = GetParam();
    ScrollAxis axis(c.followsEnd);
    axis.Set(c.total, c.client, 100, 5);
    axis.MoveTo(c.position);
    axis.Set(c.grownTotal, c.grownClient, 100, 5);
    EXPECT_EQ(axis.Position(), c.expected);
    EXPECT_EQ(axis.Value(), axis.ValueOf(c.expected));
}

// At the end of 1000 in 300, which is 700, growth to 5000 follows to 4700 only when followsEnd is
// set. A window 15 pixels shorter moves the end from 700 to 715. A page that shrinks to 1000
// clamps 4000 to 700. Past the limit, the end of 6,500,000,001 in 600 is 6,499,999,401.
INSTANTIATE_TEST_SUITE_P(
    Pages, GrowingPages,
    testing::Values(
        GrowthCase{"EndIsFollowed", true, 1000, 300, 700, 5000, 300, 4700},
        GrowthCase{"EndStaysWhereNotFollowed", false, 1000, 300, 700, 5000, 300, 700},
        GrowthCase{"MiddleStays", true, 1000, 300, 350, 5000, 300, 350},
        // A page that fits the window stands at its top, not at its end.
        GrowthCase{"TopOfAPageThatFitsStays", true, 200, 300, 0, 5000, 300, 0},
        // A horizontal bar that comes takes its height from the visible part.
        GrowthCase{"EndIsFollowedAsTheVisiblePartShrinks", true, 1000, 300, 700, 1000, 285, 715},
        GrowthCase{"EndIsFollowedAsTheVisiblePartGrows", true, 1000, 285, 715, 1000, 300, 700},
        GrowthCase{"EndIsFollowedAsBothChange", true, 1000, 300, 700, 5000, 285, 4715},
        GrowthCase{"MiddleStaysAsTheVisiblePartShrinks", true, 1000, 300, 350, 1000, 285, 350},
        GrowthCase{"PositionShrinksWithThePage", true, 5000, 300, 4000, 1000, 300, 700},
        // Past the limit the bar's unit grows with the page; the position does not move with it.
        GrowthCase{"PositionOffTheUnitsPastTheLimit", true, 5'000'000'000, 600, 1'234'567'891,
                   6'500'000'000, 600, 1'234'567'891},
        GrowthCase{"EndPastTheLimit", true, 5'000'000'000, 600, 4'999'999'400, 6'500'000'001, 600,
                   6'499'999'401}),
    [](const auto& info) { return std::string(info.param.name); });

// A window of 1200 shows the whole page, so the position is 0, yet the end is still followed: 5000
// less 1200 is 3800. Moving one value up leaves the end, so a later change keeps 3799.
TEST(ScrollAxis, EndIsFollowedUntilTheViewMovesElsewhere) {
    ScrollAxis axis(true);
    axis.Set(1000, 300, 100, 5);
    axis.MoveTo(700);
    // A window that shows the whole page, then a taller page.
    axis.Set(1000, 1200, 100, 5);
    EXPECT_EQ(axis.Position(), 0);
    axis.Set(5000, 1200, 100, 5);
    EXPECT_EQ(axis.Position(), 3800);
    axis.MoveToValue(axis.Value() - 1);
    axis.Set(6000, 1185, 100, 5);
    EXPECT_EQ(axis.Position(), 3799);
}

// Moving to the value the bar already shows keeps the exact position between units. Moving one
// value on snaps to that value's position.
TEST(ScrollAxis, BarThatStillShowsThePositionLeavesIt) {
    ScrollAxis axis;
    axis.Set(5'000'000'000, 600, 100, 5);
    axis.MoveTo(1'234'567'891);
    axis.MoveToValue(axis.Value());
    EXPECT_EQ(axis.Position(), 1'234'567'891);
    axis.MoveToValue(axis.Value() + 1);
    EXPECT_EQ(axis.Position(), axis.PositionOf(axis.Value()));
    EXPECT_GT(axis.Position(), 1'234'567'891);
}

} // namespace
