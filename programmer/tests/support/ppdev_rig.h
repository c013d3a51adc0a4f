#pragma once

#include "eeprom_cable.h"
#include "fake_ppdev.h"
#include "link_rig.h"
#include "ppdev_ports.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

inline const std::string ppdev_lpt1 = "/dev/parport0";
inline const std::string ppdev_lpt2 = "/dev/parport1";

// The link over the ppdev ports of a simulated kernel, with the pager on the simulated cable
// behind LPT 1, all on virtual time.
struct PpdevRig {
    explicit PpdevRig(const std::function<void(link_sim::FakePpdev::Node&)>& lpt1_setup = {}) {
        link_sim::FakePpdev::Node node{.cable = &cable};
        if (lpt1_setup)
            lpt1_setup(node);
        kernel->AddNode(ppdev_lpt1, node);
        link.timer_init();
    }
    ~PpdevRig() {
        ports.Close();
        kernel->LetGo(ppdev_lpt1);
        EXPECT_TRUE(kernel->WaitUntilAllClosed());
    }

    link_sim::VirtualClock clock{std::chrono::nanoseconds(250)};
    link_sim::VirtualSleeper sleeper{clock};
    platform::EmulatedIntervalTimer timer{clock};
    link_sim::MicrowireEeprom chip;
    link_sim::SimulatedCable cable{clock, &chip};
    std::shared_ptr<link_sim::FakePpdev> kernel = std::make_shared<link_sim::FakePpdev>();
    platform::PpdevPorts ports{
        kernel,
        ppdev_lpt1,
        ppdev_lpt2,
        {.wait = std::chrono::milliseconds(50), .break_off = std::chrono::milliseconds(50)}};
    RecordingProgramEnd program_end;
    pager_link::ParallelPortPins pins;
    pager_link::EepromLink link{pins, timer, sleeper, program_end};
    // What the cable reported.
    std::vector<std::string> reports;
    pager_link::EepromCable pager_cable{link, pins, ports, [this](const std::string& text) {
                                            reports.push_back(text);
                                        }};
    pager_link::TransferStep step = [] {
    };
};
