#pragma once

#include <chrono>

// The share of a spinning thread's time that the machine takes away in stalls (preemption,
// interrupts, a busy host). The link's bit steps spin on the clock, so a wait that a stall
// covers ends late by the stall; on a busy machine this share, not the link, sets the figures.
inline double stalled_share(std::chrono::milliseconds span) {
    using Clock = std::chrono::steady_clock;
    // Longer than any gap between two readings of a running thread.
    constexpr auto stall = std::chrono::microseconds(1);
    const auto start = Clock::now();
    auto last = start;
    Clock::duration lost{};
    while (last - start < span) {
        const auto now = Clock::now();
        if (now - last > stall)
            lost += now - last;
        last = now;
    }
    return std::chrono::duration<double>(lost) / std::chrono::duration<double>(last - start);
}
