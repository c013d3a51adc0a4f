#pragma once

#include "eeprom_cable.h"
#include "eeprom_link.h"
#include "interval_timer.h"
#include "monotonic_clock.h"
#include "parallel_port_pins.h"
#include "ppdev_ports.h"
#include "program_end.h"
#include "report.h"
#include "sleeper.h"

namespace pager_link {

// The EEPROM link wired to the machine: the parallel ports through ppdev, the interval timer
// rebuilt from the monotonic clock, real sleeps, a stopped timer ending the program through
// the given end (which tells the user why), and the cable's failures going to the report.
class ParallelPortLink {
public:
    ParallelPortLink(platform::ProgramEnd& program_end, platform::Report report)
        : program_end_(program_end), cable_{link_, pins_, ports_, std::move(report)} {}
    ParallelPortLink(const ParallelPortLink&) = delete;
    ParallelPortLink& operator=(const ParallelPortLink&) = delete;

    // Opened once at start-up and closed on File > Exit.
    platform::PortAccess& port_access() { return ports_; }
    EepromLink& link() { return link_; }
    PagerCable& cable() { return cable_; }

private:
    platform::PpdevPorts ports_;
    platform::SteadyClock clock_;
    platform::EmulatedIntervalTimer timer_{clock_};
    platform::ThreadSleeper sleeper_;
    platform::ProgramEnd& program_end_;
    // Each command moves the lines to the port it claims.
    ParallelPortPins pins_;
    EepromLink link_{pins_, timer_, sleeper_, program_end_};
    EepromCable cable_;
};

} // namespace pager_link
