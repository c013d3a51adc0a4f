/*
 * Builds the program's own wiring of port access, pins, link and cable over a simulated ppdev
 * kernel whose LPT 1 node leads to the simulated cable and EEPROM, all on one virtual clock. The
 * members are declared in the order they are built: the wiring reads the clock, sleeper, kernel,
 * program end and report list, and the link and cable references are taken from the wiring after
 * it exists.
 */
#pragma once

#include "fake_ppdev.h"
#include "link_rig.h"
#include "parallel_port_link.h"
#include "ppdev_ports.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

inline const std::string ppdev_lpt1 = platform::PpdevPorts::lpt1_device;
inline const std::string ppdev_lpt2 = platform::PpdevPorts::lpt2_device;

// The program's own wiring of ports, pins, link and cable over the ppdev of a simulated kernel,
// with the pager on the simulated cable behind LPT 1, all on virtual time.
struct PpdevRig {
    // The optional setup may change the LPT 1 node before the kernel gets it; the timer is started
    // once the wiring exists.
    explicit PpdevRig(const std::function<void(link_sim::FakePpdev::Node&)>& lpt1_setup = {}) {
        link_sim::FakePpdev::Node node{.cable = &cable};
        if (lpt1_setup)
            lpt1_setup(node);
        kernel->AddNode(ppdev_lpt1, node);
        link.timer_init();
    }
    // Closes the port access before letting go of LPT 1, then fails the test if any device handle
    // the kernel handed out is still open.
    ~PpdevRig() {
        wiring.port_access().Close();
        kernel->LetGo(ppdev_lpt1);
        EXPECT_TRUE(kernel->WaitUntilAllClosed());
    }

    link_sim::VirtualClock clock{std::chrono::nanoseconds(250)};
    link_sim::VirtualSleeper sleeper{clock};
    link_sim::MicrowireEeprom chip;
    link_sim::SimulatedCable cable{clock, &chip};
    std::shared_ptr<link_sim::FakePpdev> kernel = std::make_shared<link_sim::FakePpdev>();
    RecordingProgramEnd program_end;
    // What the cable reported.
    std::vector<std::string> reports;
    pager_link::ParallelPortLink wiring{{.ppdev = kernel,
                                         .clock = clock,
                                         .sleeper = sleeper,
                                         .patience = {.wait = std::chrono::milliseconds(50),
                                                      .break_off = std::chrono::milliseconds(50)}},
                                        program_end,
                                        [this](const std::string& text) {
                                            reports.push_back(text);
                                        }};
    pager_link::EepromLink& link = wiring.link();
    pager_link::PagerCable& pager_cable = wiring.cable();
    pager_link::TransferStep step = [] {
    };
};
