/*
 * Wires the ppdev-backed cable command to a fake kernel whose LPT 1 node drives the simulated
 * cable, all on a virtual clock. Members are built in declaration order, so clock, chip and cable
 * exist before the ports, link and pager_cable that use them. Teardown closes the ports before the
 * kernel lets go of LPT 1.
 */
#pragma once

#include "eeprom_cable.h"
#include "fake_ppdev.h"
#include "link_rig.h"
#include "ppdev_ports.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace link_sim {

inline const std::string ppdev_lpt1 = "/dev/parport0";
inline const std::string ppdev_lpt2 = "/dev/parport1";

// The link over the ppdev ports of a simulated kernel, with the pager on the simulated cable
// behind LPT 1, all on virtual time.
struct PpdevRig {
    // lpt1_setup may change the node before it is registered; timer_init runs last, once every
    // member exists.
    explicit PpdevRig(const std::function<void(FakePpdev::Node&)>& lpt1_setup = {}) {
        FakePpdev::Node node{.cable = &cable};
        if (lpt1_setup)
            lpt1_setup(node);
        kernel->AddNode(ppdev_lpt1, node);
        link.timer_init();
    }
    // Expects every descriptor closed; a test that left one open fails here.
    ~PpdevRig() {
        ports.Close();
        kernel->LetGo(ppdev_lpt1);
        EXPECT_TRUE(kernel->WaitUntilAllClosed());
    }

    VirtualClock clock{250ns};
    VirtualSleeper sleeper{clock};
    platform::EmulatedIntervalTimer timer{clock};
    MicrowireEeprom chip;
    SimulatedCable cable{clock, &chip};
    std::shared_ptr<FakePpdev> kernel = std::make_shared<FakePpdev>();
    platform::PpdevPorts ports{kernel, ppdev_lpt1, ppdev_lpt2, {.wait = 50ms, .break_off = 50ms}};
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

} // namespace link_sim
