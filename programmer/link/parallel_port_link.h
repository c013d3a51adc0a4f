#pragma once

#include "eeprom_link.h"
#include "interval_timer.h"
#include "monotonic_clock.h"
#include "ppdev_ports.h"
#include "program_end.h"
#include "sleeper.h"

#include <memory>

namespace pager_link {

// The EEPROM link wired to the machine: the parallel ports through ppdev, the interval timer
// rebuilt from the monotonic clock, real sleeps, and a stopped timer ending the program with a
// message on the standard error stream and status 1.
class ParallelPortLink {
public:
    ParallelPortLink() = default;
    ParallelPortLink(const ParallelPortLink&) = delete;
    ParallelPortLink& operator=(const ParallelPortLink&) = delete;

    // Opened once at start-up and closed on File > Exit.
    PortAccess& port_access() { return ports_; }
    EepromLink& link() { return link_; }

private:
    platform::PpdevPorts ports_;
    platform::SteadyClock clock_;
    platform::EmulatedIntervalTimer timer_{clock_};
    platform::ThreadSleeper sleeper_;
    platform::ExitWithMessage program_end_;
    EepromLink link_{ports_, timer_, sleeper_, program_end_};
};

std::unique_ptr<ParallelPortLink> make_parallel_port_link();

} // namespace pager_link
