/*
 * Tests the pager cable command over ppdev ports on a simulated kernel. Each test builds a fresh
 * PpdevRig and drives its EepromCable in order: claim_port, check_link, a transfer, release_link,
 * then free_port. It then checks the fake kernel's claims and open descriptors, the simulated
 * cable's register values, and the messages the cable reported. A parameterised suite covers
 * claims refused before any register access. A last test makes the port fail partway through a
 * read.
 */
#include "ppdev_rig.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace link_sim;
using pager_link::PagerImage;

// Byte i is i*29+5 kept to 8 bits (0x05, 0x22, 0x3F, ...), so neighbouring bytes differ and a
// shifted or dropped byte fails the comparison.
PagerImage varied_image() {
    PagerImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 29 + 5);
    return image;
}

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The port is held from the command's claim to its end, and the lines stay as the command left
// them when it lets go.
TEST(PpdevCommand, ReadHoldsThePortOnlyWhileItRuns) {
    PpdevRig rig;
    rig.chip.LoadImage(varied_image());

    ASSERT_TRUE(rig.pager_cable.claim_port(1));
    EXPECT_TRUE(rig.kernel->Claimed(ppdev_lpt1));
    ASSERT_TRUE(rig.pager_cable.check_link());
    PagerImage read{};
    EXPECT_TRUE(rig.pager_cable.read_eeprom(read, rig.step));
    EXPECT_TRUE(rig.pager_cable.release_link());
    rig.pager_cable.free_port();

    EXPECT_EQ(read, varied_image());
    EXPECT_FALSE(rig.kernel->Claimed(ppdev_lpt1));
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
    // Freeing the port must not rewrite the lines, so the data register still holds what the
    // release left on it.
    EXPECT_EQ(rig.cable.Data(), 0x0C);
}

TEST(PpdevCommand, WriteLetsThePortGoWithTheLinesAsItLeftThem) {
    PpdevRig rig;
    ASSERT_TRUE(rig.pager_cable.claim_port(1));
    ASSERT_TRUE(rig.pager_cable.check_link());
    EXPECT_TRUE(rig.pager_cable.write_eeprom(varied_image(), rig.step));
    rig.pager_cable.free_port();

    EXPECT_EQ(rig.chip.ReadImage(), varied_image());
    EXPECT_FALSE(rig.kernel->Claimed(ppdev_lpt1));
    // After a write with no release_link, data and control keep the levels the write ended with.
    EXPECT_EQ(rig.cable.Data(), 0x00);
    EXPECT_EQ(rig.cable.Control(), 0x01);
}

// name becomes the test's suffix; lpt1_setup edits the LPT1 node before the kernel gets it;
// message is the text expected after the claim-failure prefix.
struct ClaimFailureCase {
    std::string name;
    std::function<void(FakePpdev::Node&)> lpt1_setup;
    int chosen_lpt;
    std::string message;
};

class PpdevClaimFailure : public testing::TestWithParam<ClaimFailureCase> {};

// A port that cannot be had ends the command before any line moves, and reports why.
TEST_P(PpdevClaimFailure, EndsTheCommandAndReportsWhy) {
    // An empty lpt1_setup, as in the second-port case, leaves the LPT1 node as built; that case
    // fails because no node exists for LPT 2.
    PpdevRig rig(GetParam().lpt1_setup);

    EXPECT_FALSE(rig.pager_cable.claim_port(GetParam().chosen_lpt));

    ASSERT_EQ(rig.reports.size(), 1u);
    const std::string& error = rig.reports.front();
    EXPECT_TRUE(mentions(error, "cannot claim the parallel port: " + GetParam().message)) << error;
    // An empty access log shows no line moved; zero waiting claims and descriptors show the
    // refused claim left nothing behind.
    EXPECT_TRUE(rig.cable.Accesses().empty());
    EXPECT_EQ(rig.kernel->WaitingClaims(), 0);
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PpdevClaimFailure,
    testing::Values(
        ClaimFailureCase{"HeldByAnotherDriver",
                         [](FakePpdev::Node& node) {
                             node.held_by_another_driver = true;
                             node.holder = "lp";
                         },
                         1, ppdev_lpt1 + ": busy, the port is held by another driver (lp)"},
        ClaimFailureCase{"PermissionDenied",
                         [](FakePpdev::Node& node) { node.open_error = EACCES; }, 1,
                         ppdev_lpt1 + ": permission denied"},
        ClaimFailureCase{
            "SecondPortWithoutDeviceNode", {}, 2, ppdev_lpt2 + ": no such device node"}),
    [](const auto& info) { return info.param.name; });

TEST(PpdevCommand, APortErrorMidReadFailsTheReadAndTheCommandStillLetsGo) {
    // The first 1000 register accesses go through, which the successful check needs, so the
    // failure lands inside the read.
    PpdevRig rig([](FakePpdev::Node& node) { node.register_accesses_before_failure = 1000; });
    ASSERT_TRUE(rig.pager_cable.claim_port(1));
    ASSERT_TRUE(rig.pager_cable.check_link());

    PagerImage read{};
    EXPECT_FALSE(rig.pager_cable.read_eeprom(read, rig.step));
    // Release fails too once the port has failed, yet free_port must still drop the claim and
    // close the descriptor.
    EXPECT_FALSE(rig.pager_cable.release_link());
    rig.pager_cable.free_port();

    ASSERT_FALSE(rig.reports.empty());
    EXPECT_TRUE(mentions(rig.reports.front(),
                         "the parallel port failed: " + ppdev_lpt1 + ": Input/output error"))
        << rig.reports.front();
    EXPECT_FALSE(rig.kernel->Claimed(ppdev_lpt1));
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
}

} // namespace
