#pragma once

#include "eeprom_cable.h"
#include "eeprom_link.h"
#include "fake_ppdev.h"
#include "interval_timer.h"
#include "microwire_eeprom.h"
#include "monotonic_clock.h"
#include "parallel_port_pins.h"
#include "ppdev_ports.h"
#include "program_end.h"
#include "simulated_cable.h"
#include "sleeper.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

// The programmer's own link wired as at start-up, on real time: the ppdev ports, the interval
// timer rebuilt from the monotonic clock, real sleeps. Only the hardware is simulated: the
// pager's EEPROM on the cable behind LPT 1 of a simulated ppdev kernel.
// What the link reports goes to the standard error stream.
struct SimulatedPager {
    SimulatedPager() { kernel->AddNode(lpt1_device, {.cable = &cable}); }

    static void Report(const std::string& text) {
        std::fprintf(stderr, "z4_link_bench: %s\n", text.c_str());
    }

    inline static const std::string lpt1_device = "/dev/parport0";
    inline static const std::string lpt2_device = "/dev/parport1";

    platform::SteadyClock clock;
    platform::EmulatedIntervalTimer timer{clock};
    platform::ThreadSleeper sleeper;
    platform::ExitWithMessage program_end{Report};
    // A chip that programs each word well inside the link's 5 ms wait, so that the first
    // status read after a word finds it ready.
    link_sim::MicrowireEeprom chip{
        link_sim::MicrowireEeprom::Organisation{.write_cycle = std::chrono::milliseconds(3)}};
    link_sim::SimulatedCable cable{clock, &chip};
    std::shared_ptr<link_sim::FakePpdev> kernel = std::make_shared<link_sim::FakePpdev>();
    platform::PpdevPorts ports{kernel, lpt1_device, lpt2_device};
    pager_link::ParallelPortPins pins;
    pager_link::EepromLink link{pins, timer, sleeper, program_end};
    pager_link::EepromCable pager_cable{link, pins, ports, Report};
};
