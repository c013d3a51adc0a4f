#include "interval_timer.h"
#include "virtual_time.h"

#include <gtest/gtest.h>

namespace {

using link_sim::VirtualClock;
using platform::EmulatedIntervalTimer;
using namespace std::chrono_literals;

struct CountCase {
    std::chrono::nanoseconds since_start;
    std::uint16_t reading;
};

class EmulatedTimerCount : public testing::TestWithParam<CountCase> {};

// The counter starts at 0 (reload 65536), falls once per tick of 838.1 ns and wraps to 65535.
TEST_P(EmulatedTimerCount, FallsAtTheTimerClockRate) {
    VirtualClock clock(0ns);
    EmulatedIntervalTimer timer(clock);
    timer.Start();
    clock.Advance(GetParam().since_start);
    EXPECT_EQ(timer.Read(), GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(Readings, EmulatedTimerCount,
                         testing::Values(CountCase{0ns, 0}, CountCase{838ns, 0},
                                         CountCase{839ns, 65535}, CountCase{100us, 65417},
                                         CountCase{54'925'000ns, 1}, CountCase{54'925'500ns, 0},
                                         CountCase{54'926'500ns, 65535}, CountCase{1s, 52002}));

TEST(EmulatedTimer, RunningCounterNeverReadsTheSameValueTwice) {
    VirtualClock clock(80ns); // a machine that reads far faster than the counter ticks
    EmulatedIntervalTimer timer(clock);
    timer.Start();
    std::uint16_t previous = timer.Read();
    for (int i = 0; i < 200'000; ++i) {
        const std::uint16_t reading = timer.Read();
        ASSERT_EQ(static_cast<std::uint16_t>(previous - 1), reading) << "reading " << i;
        previous = reading;
    }
}

// Held up for whole periods between two readings (its thread was not run meanwhile), the
// counter must still read differently, or the busy-wait would take it for a stopped timer.
TEST(EmulatedTimer, ReadingWholePeriodsLaterStillDiffers) {
    constexpr std::chrono::nanoseconds period{54'925'416}; // 65536 ticks of 838.1 ns
    for (const int periods : {1, 2}) {
        for (auto gap = periods * period - 2us; gap <= periods * period + 2us; gap += 10ns) {
            VirtualClock clock(80ns);
            EmulatedIntervalTimer timer(clock);
            timer.Start();
            const std::uint16_t before = timer.Read();
            clock.Advance(gap);
            ASSERT_NE(timer.Read(), before) << "held up " << gap.count() << " ns";
        }
    }
}

TEST(EmulatedTimer, TimerNeverStartedDoesNotRun) {
    VirtualClock clock;
    EmulatedIntervalTimer timer(clock);
    const std::uint16_t first = timer.Read();
    clock.Advance(1ms);
    EXPECT_EQ(timer.Read(), first);
}

TEST(EmulatedTimer, ClockStandingStillStopsTheCounter) {
    VirtualClock clock(0ns);
    EmulatedIntervalTimer timer(clock);
    timer.Start();
    clock.Advance(1ms);
    const std::uint16_t first = timer.Read();
    EXPECT_EQ(timer.Read(), first);
}

} // namespace
