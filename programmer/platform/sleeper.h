#pragma once

#include <chrono>
#include <thread>

namespace platform {

// Gives the processor away for a while; used for the long waits that prepare and release the
// cable's lines.
class Sleeper {
public:
    virtual ~Sleeper() = default;

    virtual void SleepMs(int milliseconds) = 0;
};

class ThreadSleeper : public Sleeper {
public:
    void SleepMs(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

} // namespace platform
