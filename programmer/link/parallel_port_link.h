#pragma once

#include "eeprom_cable.h"
#include "eeprom_link.h"
#include "interval_timer.h"
#include "monotonic_clock.h"
#include "parallel_port_pins.h"
#include "ppdev_ports.h"
#include "ppdev_system.h"
#include "program_end.h"
#include "report.h"
#include "sleeper.h"
#include "timed_claim.h"

#include <memory>

namespace pager_link {

// The EEPROM link wired to a machine: the parallel ports through its ppdev, the interval timer
// rebuilt from its clock, its sleeps, a stopped timer ending the program through the given end
// (which tells the user why), and the cable's failures going to the report. The program wires
// it to this machine; the benchmark and the tests wire the same to a simulated kernel.
class ParallelPortLink {
public:
    // What the wiring runs on: the kernel's ppdev, the time, and how long a claim waits for
    // another driver to let go of the port.
    struct Machine {
        std::shared_ptr<platform::PpdevSystem> ppdev;
        platform::MonotonicClock& clock;
        platform::Sleeper& sleeper;
        platform::ClaimPatience patience{};
    };

    // The kernel's ppdev, the steady clock and the thread's sleeps.
    static Machine this_machine();

    ParallelPortLink(platform::ProgramEnd& program_end, platform::Report report)
        : ParallelPortLink(this_machine(), program_end, std::move(report)) {}
    ParallelPortLink(const Machine& machine, platform::ProgramEnd& program_end,
                     platform::Report report);
    ParallelPortLink(const ParallelPortLink&) = delete;
    ParallelPortLink& operator=(const ParallelPortLink&) = delete;

    // Opened once at start-up and closed on File > Exit.
    platform::PortAccess& port_access() { return ports_; }
    EepromLink& link() { return link_; }
    PagerCable& cable() { return cable_; }

private:
    platform::PpdevPorts ports_;
    platform::EmulatedIntervalTimer timer_;
    // Each command moves the lines to the port it claims.
    ParallelPortPins pins_;
    EepromLink link_;
    EepromCable cable_;
};

} // namespace pager_link
