/*
 * Builds the link's objects in member order: the ports, the timer rebuilt from the clock, the
 * default pins, the link over pins and timer, and the cable joining link, pins and ports.
 */
#include "parallel_port_link.h"

namespace pager_link {

ParallelPortLink::Machine ParallelPortLink::this_machine() {
    // These are function-local statics, so the references the returned Machine holds stay valid
    // after this function returns.
    static platform::SteadyClock clock;
    static platform::ThreadSleeper sleeper;
    return {std::make_shared<platform::LinuxPpdev>(), clock, sleeper};
}

ParallelPortLink::ParallelPortLink(const Machine& machine, platform::ProgramEnd& program_end,
                                   platform::Report report)
    : ports_(machine.ppdev, platform::PpdevPorts::lpt1_device, platform::PpdevPorts::lpt2_device,
             machine.patience),
      timer_(machine.clock), link_(pins_, timer_, machine.sleeper, program_end),
      cable_(link_, pins_, ports_, std::move(report)) {}

} // namespace pager_link
