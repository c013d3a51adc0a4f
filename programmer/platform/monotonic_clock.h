#pragma once

#include <chrono>

namespace platform {

// A clock that never goes back, for timing the cable's bit steps.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;

    virtual std::chrono::nanoseconds Now() = 0;
};

class SteadyClock : public MonotonicClock {
public:
    std::chrono::nanoseconds Now() override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

} // namespace platform
