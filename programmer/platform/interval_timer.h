#pragma once

#include "monotonic_clock.h"

#include <cstdint>
#include <limits>

namespace platform {

// The PC's interval timer, channel 0, as the cable's busy-waits use it: once started, a 16-bit
// counter that falls by one per tick of 1.193182 MHz and wraps from 0 to 65535.
class IntervalTimer {
public:
    virtual ~IntervalTimer() = default;

    virtual void Start() = 0;
    virtual std::uint16_t Read() = 0;
};

// Channel 0 rebuilt from the monotonic clock: the real timer ports are never touched, since
// reprogramming the system timer under a modern operating system is unsafe.
//
// On the real chip a reading costs three slow port accesses, more than one tick, so two
// readings of a running counter always differ. A reading here waits for the next tick instead,
// also when the last reading lies a whole number of periods back.
// A counter that was never started, or a clock that stands still, reads the same value twice:
// the timer does not run.
class EmulatedIntervalTimer : public IntervalTimer {
public:
    static constexpr std::int64_t ticks_per_second = 1'193'182;

    explicit EmulatedIntervalTimer(MonotonicClock& clock) : clock_(clock) {}

    void Start() override;
    std::uint16_t Read() override;

private:
    std::uint64_t TicksSinceStart();

    static constexpr std::uint64_t no_reading = std::numeric_limits<std::uint64_t>::max();

    MonotonicClock& clock_;
    bool started_ = false;
    std::chrono::nanoseconds origin_{};
    std::uint64_t last_ticks_ = no_reading;
};

} // namespace platform
