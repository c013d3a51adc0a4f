/*
 * Checks TProgressBar stepping. Twelve StepIt calls reach 120, and the thirteenth would pass 128
 * and wraps to 2. StepBy stops at 128, and lowering Max pulls the position down to it.
 */
#include "progress_bar.h"

#include <gtest/gtest.h>

using form::TProgressBar;

TEST(ProgressBar, StepItWrapsToMinPastMaxWhileStepByStopsAtMax) {
    TProgressBar bar;
    bar.SetMax(128);
    for (int i = 0; i < 12; ++i)
        bar.StepIt();
    EXPECT_EQ(bar.Position(), 120);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 2);

    bar.SetPosition(126);
    for (int i = 0; i < 5; ++i)
        bar.StepBy(1);
    EXPECT_EQ(bar.Position(), 128);
}

TEST(ProgressBar, ANewMaxBelowThePositionPullsThePositionDown) {
    TProgressBar bar;
    bar.SetMax(256);
    bar.SetPosition(200);
    bar.SetMax(128);
    EXPECT_EQ(bar.Position(), 128);
}
