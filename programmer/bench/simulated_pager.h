#pragma once

#include "fake_ppdev.h"
#include "microwire_eeprom.h"
#include "parallel_port_link.h"
#include "ppdev_ports.h"
#include "program_end.h"
#include "simulated_cable.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

// The programmer's own link wired as at start-up, on real time: the ppdev ports, the interval
// timer rebuilt from the monotonic clock, real sleeps. Only the hardware is simulated: the
// pager's EEPROM on the cable behind LPT 1 of a simulated ppdev kernel.
// What the link reports goes to the standard error stream.
struct SimulatedPager {
    using Machine = pager_link::ParallelPortLink::Machine;

    SimulatedPager() { kernel->AddNode(platform::PpdevPorts::lpt1_device, {.cable = &cable}); }

    static void Report(const std::string& text) {
        std::fprintf(stderr, "z4_link_bench: %s\n", text.c_str());
    }

    // This machine with the simulated kernel's ppdev in place of its own.
    static Machine WithKernel(Machine machine, std::shared_ptr<platform::PpdevSystem> kernel) {
        machine.ppdev = std::move(kernel);
        return machine;
    }

    std::shared_ptr<link_sim::FakePpdev> kernel = std::make_shared<link_sim::FakePpdev>();
    Machine machine = WithKernel(pager_link::ParallelPortLink::this_machine(), kernel);
    platform::MonotonicClock& clock = machine.clock;
    platform::ExitWithMessage program_end{Report};
    // A chip that programs each word well inside the link's 5 ms wait, so that the first
    // status read after a word finds it ready.
    link_sim::MicrowireEeprom chip{
        link_sim::MicrowireEeprom::Organisation{.write_cycle = std::chrono::milliseconds(3)}};
    link_sim::SimulatedCable cable{clock, &chip};
    pager_link::ParallelPortLink wiring{machine, program_end, Report};
    pager_link::EepromLink& link = wiring.link();
    pager_link::PagerCable& pager_cable = wiring.cable();
};
