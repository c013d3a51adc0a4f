#include "interval_timer.h"

namespace platform {

namespace {

// How many clock readings a timer reading waits for the next tick before it takes the clock
// as standing still. A running clock moves on within a few dozen readings; a coarse one within
// some milliseconds, far below this.
constexpr int clock_patience = 4'000'000;

} // namespace

void EmulatedIntervalTimer::Start() {
    origin_ = clock_.Now();
    started_ = true;
    last_ticks_ = no_reading;
}

std::uint16_t EmulatedIntervalTimer::Read() {
    if (!started_)
        return 0;
    // The same tick, or one a whole number of periods later when this thread was held up that
    // long, would read as the last value: wait for the next tick.
    const auto reads_as_last = [this](std::uint64_t ticks) {
        return last_ticks_ != no_reading && (ticks - last_ticks_) % 0x10000 == 0;
    };
    std::uint64_t ticks = TicksSinceStart();
    for (int tries = 0; reads_as_last(ticks) && tries < clock_patience; ++tries)
        ticks = TicksSinceStart();
    last_ticks_ = ticks;
    // The reload value 0 counts as 65536: the counter reads 0 at the start, then 65535, ...
    return static_cast<std::uint16_t>(0x10000 - ticks % 0x10000);
}

std::uint64_t EmulatedIntervalTimer::TicksSinceStart() {
    constexpr std::int64_t ns_per_second = 1'000'000'000;
    const std::int64_t ns = (clock_.Now() - origin_).count();
    // Split at whole seconds so that the product cannot overflow in a long run.
    return static_cast<std::uint64_t>((ns / ns_per_second) * ticks_per_second +
                                      (ns % ns_per_second) * ticks_per_second / ns_per_second);
}

} // namespace platform
