#pragma once

#include "monotonic_clock.h"
#include "sleeper.h"

#include <chrono>

namespace link_sim {

using namespace std::chrono_literals;

// Time that passes only as the code under test looks at the clock or sleeps, so a whole
// transfer runs in milliseconds. Each reading costs a little time, as reading a real clock
// or a timer port does.
class VirtualClock : public platform::MonotonicClock {
public:
    explicit VirtualClock(std::chrono::nanoseconds reading_cost = 1us)
        : reading_cost_(reading_cost) {}

    std::chrono::nanoseconds Now() override {
        const auto now = now_;
        now_ += reading_cost_;
        return now;
    }
    // The time without spending any.
    std::chrono::nanoseconds Peek() const { return now_; }
    void Advance(std::chrono::nanoseconds span) { now_ += span; }

private:
    std::chrono::nanoseconds reading_cost_;
    std::chrono::nanoseconds now_{};
};

class VirtualSleeper : public platform::Sleeper {
public:
    explicit VirtualSleeper(VirtualClock& clock) : clock_(clock) {}

    void SleepMs(int milliseconds) override {
        clock_.Advance(std::chrono::milliseconds(milliseconds));
    }

private:
    VirtualClock& clock_;
};

} // namespace link_sim
