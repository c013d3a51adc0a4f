#include "scroll_axis.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

using namespace lectern::view;

namespace {

struct AxisCase {
    std::int64_t total;
    int client;
    int maximum;
    int pageStep;
    int singleStep;
    int visibleSpan;
};

void PrintTo(const AxisCase& axisCase, std::ostream* out) {
    *out << axisCase.total << " in " << axisCase.client;
}

class ScrollAxes : public testing::TestWithParam<AxisCase> {};

TEST_P(ScrollAxes, ReachEveryPartOfThePage) {
    const AxisCase& c = GetParam();
    ScrollAxis axis;
    axis.Set(c.total, c.client, 100, 5);
    EXPECT_EQ(axis.Maximum(), c.maximum);
    EXPECT_EQ(axis.PageStep(), c.pageStep);
    EXPECT_EQ(axis.SingleStep(), c.singleStep);
    EXPECT_EQ(axis.VisibleSpan(), c.visibleSpan);
    EXPECT_EQ(axis.PositionOf(0), 0);
    EXPECT_EQ(axis.PositionOf(axis.Maximum()), std::max<std::int64_t>(0, c.total - c.client));
    for (int value : {0, c.maximum / 3, std::max(0, c.maximum - 1), c.maximum}) {
        EXPECT_EQ(axis.ValueOf(axis.PositionOf(value)), value) << value;
    }
}

constexpr std::int64_t limit = ScrollAxis::bar_limit;

INSTANTIATE_TEST_SUITE_P(
    Pages, ScrollAxes,
    testing::Values(AxisCase{1000, 300, 700, 100, 5, 300}, AxisCase{100, 300, 0, 100, 5, 300},
                    AxisCase{limit + 300, 300, static_cast<int>(limit), 100, 5, 300},
                    // Beyond the limit every unit of the bar is five pixels.
                    AxisCase{5'000'000'000, 600, 999'999'880, 20, 1, 120},
                    AxisCase{std::int64_t{1} << 62, 600, 1'073'741'824, 1, 1, 1}));

} // namespace
