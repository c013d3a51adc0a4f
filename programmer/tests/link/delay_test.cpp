#include "eeprom_link.h"
#include "link_rig.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace link_sim;
using pager_link::EepromLink;
using pager_link::timer_ticks_between;

// A timer that gives the readings it is told, to put the busy-wait on exact counter values.
class ScriptedTimer : public platform::IntervalTimer {
public:
    explicit ScriptedTimer(std::vector<std::uint16_t> readings) : readings_(std::move(readings)) {}

    void Start() override {}
    std::uint16_t Read() override {
        if (used_ == readings_.size())
            throw std::logic_error("read past the scripted readings");
        return readings_[used_++];
    }
    std::size_t Used() const { return used_; }

private:
    std::vector<std::uint16_t> readings_;
    std::size_t used_ = 0;
};

struct ScriptedRig {
    explicit ScriptedRig(std::vector<std::uint16_t> readings) : timer(std::move(readings)) {}

    VirtualClock clock;
    VirtualSleeper sleeper{clock};
    ScriptedTimer timer;
    MicrowireEeprom chip;
    SimulatedCable cable{clock, &chip};
    pager_link::ParallelPortPins pins{cable};
    RecordingProgramEnd program_end;
    EepromLink link{pins, timer, sleeper, program_end};
};

TEST(TimerTicks, CountsDownAcrossTheWrapAndAWholePeriodForTheSameReading) {
    EXPECT_EQ(timer_ticks_between(10, 9), 1u);
    EXPECT_EQ(timer_ticks_between(10, 0), 10u);
    EXPECT_EQ(timer_ticks_between(10, 65530), 16u);
    EXPECT_EQ(timer_ticks_between(10, 10), 65536u);
    EXPECT_EQ(timer_ticks_between(0, 65535), 1u);
}

struct DelayCase {
    std::string name;
    std::vector<std::uint16_t> readings;
    unsigned microseconds;
    std::size_t readings_taken;
};

class BusyWait : public testing::TestWithParam<DelayCase> {};

// The wait ends at the first reading whose distance from the first one reaches n x 1.1932 ticks.
TEST_P(BusyWait, EndsAtTheFirstReadingPastTheTarget) {
    ScriptedRig rig(GetParam().readings);
    EepromLinkTestPeer::delay_us(rig.link, GetParam().microseconds);
    EXPECT_EQ(rig.timer.Used(), GetParam().readings_taken);
    EXPECT_EQ(rig.program_end.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, BusyWait,
    testing::Values(
        // 100 us is 119.3 ticks: 100 ticks are too few, 120 enough.
        DelayCase{"Plain", {1000, 999, 900, 880, 879}, 100, 4},
        // The second reading only proves that the timer runs; the wait counts on from the first.
        DelayCase{"SecondReadingIsNotAWaitReading", {1000, 880, 870}, 100, 3},
        // t0 = 10, t = 65530: 16 ticks, enough for 13 us (15.5 ticks), not for 14 us (16.7).
        DelayCase{"AfterTheWrapEnough", {10, 9, 65530, 65529}, 13, 3},
        DelayCase{"AfterTheWrapTooFew", {10, 9, 65530, 65529}, 14, 4},
        // A reading equal to t0 counts as 65536 ticks and ends even the longest wait.
        DelayCase{"ReadingEqualToTheFirstIsAWholePeriod", {10, 9, 10}, 50000, 3}),
    [](const auto& info) { return info.param.name; });

TEST(BusyWait, HundredMicrosecondStepsScaleTheWait) {
    // 5 ms is 5966 ticks.
    ScriptedRig rig({10000, 9999, 4035, 4034});
    EepromLinkTestPeer::delay_100us(rig.link, 50);
    EXPECT_EQ(rig.timer.Used(), 4u);
}

TEST(StoppedTimer, EndsTheProgramWithAMessageAndTouchesThePortNoMore) {
    ScriptedRig rig({1234, 1234});
    EXPECT_THROW(rig.link.check_link(), RecordingProgramEnd::Ended);

    EXPECT_EQ(rig.program_end.calls, 1);
    EXPECT_NE(rig.program_end.message.find("timer has stopped"), std::string::npos);
    EXPECT_NE(rig.program_end.message.find("half-written"), std::string::npos);
    // The probe's first step set the data lines; the wait after it found the timer stopped.
    ASSERT_FALSE(rig.cable.Accesses().empty());
    const PortAccessRecord& last = rig.cable.Accesses().back();
    EXPECT_TRUE(last.write);
    EXPECT_EQ(last.reg, PortRegister::data);
    EXPECT_EQ(last.value, 0x03);
}

TEST(StoppedTimer, TimerNeverStartedStopsAWriteBeforeTheFirstClock) {
    VirtualClock clock;
    VirtualSleeper sleeper(clock);
    platform::EmulatedIntervalTimer timer(clock);
    MicrowireEeprom chip;
    SimulatedCable cable(clock, &chip);
    pager_link::ParallelPortPins pins(cable);
    RecordingProgramEnd program_end;
    EepromLink link(pins, timer, sleeper, program_end);
    pager_link::PagerImage image{};
    form::TProgressBar progress;

    EXPECT_THROW(link.write_eeprom(image, [&] { progress.StepBy(1); }), RecordingProgramEnd::Ended);

    EXPECT_EQ(program_end.calls, 1);
    EXPECT_EQ(cable.Accesses().size(), 1u);
    EXPECT_TRUE(cable.ClockEdges().empty());
    EXPECT_EQ(progress.Position(), 0);
}

TEST(StoppedTimerDeathTest, ProgramEndsWithStatusOneAndSaysWhy) {
    VirtualClock clock;
    VirtualSleeper sleeper(clock);
    platform::EmulatedIntervalTimer timer(clock); // never started
    SimulatedCable cable(clock, nullptr);
    pager_link::ParallelPortPins pins(cable);
    platform::ExitWithMessage program_end(
        [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
    EepromLink link(pins, timer, sleeper, program_end);

    EXPECT_EXIT(link.check_link(), testing::ExitedWithCode(1),
                "interval timer has stopped.*half-written image");
}

} // namespace
