#include "eeprom_cable.h"
#include "fake_ppdev.h"
#include "link_rig.h"
#include "ppdev_ports.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace link_sim;
using pager_link::PagerImage;

const std::string lpt1 = "/dev/parport0";
const std::string lpt2 = "/dev/parport1";

PagerImage varied_image() {
    PagerImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 29 + 5);
    return image;
}

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A command's steps over the ppdev ports, with the pager on the simulated cable behind LPT 1.
struct PpdevCommandRig {
    explicit PpdevCommandRig(const std::function<void(FakePpdev::Node&)>& lpt1_setup = {}) {
        FakePpdev::Node node{.cable = &cable, .base = platform::lpt1_base};
        if (lpt1_setup)
            lpt1_setup(node);
        kernel->AddNode(lpt1, node);
        link.timer_init();
    }
    ~PpdevCommandRig() {
        ports.Close();
        kernel->LetGo(lpt1);
        EXPECT_TRUE(kernel->WaitUntilAllClosed());
    }

    VirtualClock clock{250ns};
    VirtualSleeper sleeper{clock};
    platform::EmulatedIntervalTimer timer{clock};
    MicrowireEeprom chip;
    SimulatedCable cable{platform::lpt1_base, clock, &chip};
    std::shared_ptr<FakePpdev> kernel = std::make_shared<FakePpdev>();
    platform::PpdevPorts ports{kernel, lpt1, lpt2, {.wait = 50ms, .break_off = 50ms}};
    RecordingProgramEnd program_end;
    pager_link::ParallelPortPins pins{ports, platform::lpt1_base};
    pager_link::EepromLink link{pins, timer, sleeper, program_end};
    pager_link::EepromCable pager_cable{link, pins, ports};
    pager_link::TransferStep step = [] {
    };
};

// The port is held from the command's claim to its end, and the lines stay as the command left
// them when it lets go.
TEST(PpdevCommand, ReadHoldsThePortOnlyWhileItRuns) {
    PpdevCommandRig rig;
    rig.chip.LoadImage(varied_image());

    ASSERT_TRUE(rig.pager_cable.claim_port(platform::lpt1_base));
    EXPECT_TRUE(rig.kernel->Claimed(lpt1));
    ASSERT_TRUE(rig.pager_cable.check_link());
    PagerImage read{};
    EXPECT_TRUE(rig.pager_cable.read_eeprom(read, rig.step));
    EXPECT_TRUE(rig.pager_cable.release_link());
    rig.pager_cable.free_port();

    EXPECT_EQ(read, varied_image());
    EXPECT_FALSE(rig.kernel->Claimed(lpt1));
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
    EXPECT_EQ(rig.cable.Data(), 0x0C);
}

TEST(PpdevCommand, WriteLetsThePortGoWithTheLinesAsItLeftThem) {
    PpdevCommandRig rig;
    ASSERT_TRUE(rig.pager_cable.claim_port(platform::lpt1_base));
    ASSERT_TRUE(rig.pager_cable.check_link());
    EXPECT_TRUE(rig.pager_cable.write_eeprom(varied_image(), rig.step));
    rig.pager_cable.free_port();

    EXPECT_EQ(rig.chip.ReadImage(), varied_image());
    EXPECT_FALSE(rig.kernel->Claimed(lpt1));
    EXPECT_EQ(rig.cable.Data(), 0x00);
    EXPECT_EQ(rig.cable.Control(), 0x01);
}

struct ClaimFailureCase {
    std::string name;
    std::function<void(FakePpdev::Node&)> lpt1_setup;
    int chosen_port;
    std::string message;
};

class PpdevClaimFailure : public testing::TestWithParam<ClaimFailureCase> {};

// A port that cannot be had ends the command before any line moves, and says why.
TEST_P(PpdevClaimFailure, EndsTheCommandAndSaysWhyOnStandardError) {
    PpdevCommandRig rig(GetParam().lpt1_setup);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(rig.pager_cable.claim_port(GetParam().chosen_port));
    const std::string error = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(mentions(error, "z4_prog: cannot claim the parallel port: " + GetParam().message))
        << error;
    EXPECT_TRUE(rig.cable.Accesses().empty());
    EXPECT_EQ(rig.kernel->WaitingClaims(), 0);
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PpdevClaimFailure,
    testing::Values(ClaimFailureCase{"HeldByAnotherDriver",
                                     [](FakePpdev::Node& node) {
                                         node.held_by_another_driver = true;
                                         node.holder = "lp";
                                     },
                                     platform::lpt1_base,
                                     lpt1 + ": busy, the port is held by another driver (lp)"},
                    ClaimFailureCase{"PermissionDenied",
                                     [](FakePpdev::Node& node) { node.open_error = EACCES; },
                                     platform::lpt1_base, lpt1 + ": permission denied"},
                    ClaimFailureCase{"SecondPortWithoutDeviceNode",
                                     {},
                                     platform::lpt2_base,
                                     lpt2 + ": no such device node"}),
    [](const auto& info) { return info.param.name; });

TEST(PpdevCommand, APortErrorMidReadFailsTheReadAndTheCommandStillLetsGo) {
    PpdevCommandRig rig(
        [](FakePpdev::Node& node) { node.register_accesses_before_failure = 1000; });
    ASSERT_TRUE(rig.pager_cable.claim_port(platform::lpt1_base));
    ASSERT_TRUE(rig.pager_cable.check_link());

    testing::internal::CaptureStderr();
    PagerImage read{};
    EXPECT_FALSE(rig.pager_cable.read_eeprom(read, rig.step));
    EXPECT_FALSE(rig.pager_cable.release_link());
    const std::string error = testing::internal::GetCapturedStderr();
    rig.pager_cable.free_port();

    EXPECT_TRUE(
        mentions(error, "z4_prog: the parallel port failed: " + lpt1 + ": Input/output error"))
        << error;
    EXPECT_FALSE(rig.kernel->Claimed(lpt1));
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
}

} // namespace
