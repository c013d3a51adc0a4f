/*
 * Checks how building the window over ppdev ports on a fake kernel decides port access. Each case
 * sets up device nodes, then the test compares the Read and Write commands' enabled state, the
 * first memo line and the text passed to the report callback. When access fails, the report names
 * the failing node and its cause. Afterwards the kernel must show no open descriptor and no
 * waiting claim.
 */
#include "fake_ppdev.h"
#include "fresh_program_state.h"
#include "link_rig.h"
#include "main_page.h"
#include "ppdev_ports.h"
#include "recording_ui.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace model;

namespace {

using link_sim::FakePpdev;
using namespace std::chrono_literals;

// No case ever adds a node for lpt2, so only lpt1's node decides each outcome.
const std::string lpt1 = "/dev/parport0";
const std::string lpt2 = "/dev/parport1";

struct StartUpCase {
    std::string name;
    // Runs on the fresh fake kernel before the ports are built, adding the nodes the case needs.
    std::function<void(FakePpdev&)> nodes;
    bool port_access;
    // Expected text after the "cannot reach the parallel port: " prefix. It is empty when access
    // opens.
    std::string reason;
};

class PortStartUp : public testing::TestWithParam<StartUpCase> {};

// The window opens port access once: a device that opens and whose port can be claimed. When
// none can, the Read and Write commands are greyed and the window reports why. Nothing holds a
// port once the window is up.
TEST_P(PortStartUp, DecidesPortAccessAndReportsWhyItFailed) {
    ResetProgramState();
    RecordingUi ui;
    auto kernel = std::make_shared<FakePpdev>();
    GetParam().nodes(*kernel);
    // The 50 ms patience keeps the Busy case from waiting out the default claim time, which is
    // about two seconds.
    platform::PpdevPorts ports(kernel, lpt1, lpt2, {.wait = 50ms, .break_off = 50ms});
    LinkRig rig;
    std::string reported;

    TMain_Page page(
        ports, [] {}, rig.pager_cable, [&reported](const std::string& text) { reported += text; });

    EXPECT_EQ(page.WritetoPager1.Enabled(), GetParam().port_access);
    EXPECT_EQ(page.ReadFromPager1.Enabled(), GetParam().port_access);
    if (GetParam().port_access) {
        EXPECT_EQ(page.Memo1.Lines().front(), "Port init success.");
        EXPECT_EQ(reported, "");
    } else {
        EXPECT_EQ(page.Memo1.Lines().front(),
                  "Driver missing or disable, can't access the paraller port.");
        // Uses find, not equality, because a reason may be only the start of the text, as the
        // PermissionDenied one is.
        EXPECT_NE(reported.find("cannot reach the parallel port: " + GetParam().reason),
                  std::string::npos)
            << reported;
    }
    EXPECT_EQ(kernel->WaitingClaims(), 0);
    EXPECT_EQ(kernel->OpenDescriptors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PortStartUp,
    testing::Values(
        StartUpCase{"PortClaimedAndLetGo", [](FakePpdev& kernel) { kernel.AddNode(lpt1, {}); },
                    true, ""},
        StartUpCase{"NoDeviceNode", [](FakePpdev&) {}, false, lpt1 + ": no such device node"},
        StartUpCase{"PermissionDenied",
                    [](FakePpdev& kernel) { kernel.AddNode(lpt1, {.open_error = EACCES}); }, false,
                    lpt1 + ": permission denied (the user must be a member of group lp"},
        StartUpCase{"ClaimRefused",
                    [](FakePpdev& kernel) { kernel.AddNode(lpt1, {.claim_error = ENXIO}); }, false,
                    lpt1 + ": no parallel port behind this device node"},
        StartUpCase{"Busy",
                    [](FakePpdev& kernel) {
                        // The claim waits the 50 ms patience for lp to let go, then gives up.
                        kernel.AddNode(lpt1, {.held_by_another_driver = true, .holder = "lp"});
                    },
                    false, lpt1 + ": busy, the port is held by another driver (lp)"}),
    [](const auto& info) { return info.param.name; });

} // namespace
