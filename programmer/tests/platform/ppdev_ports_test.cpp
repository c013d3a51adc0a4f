#include "fake_ppdev.h"
#include "ppdev_ports.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using link_sim::FakePpdev;
using platform::PpdevPorts;
using namespace std::chrono_literals;

const std::string lpt1 = "/dev/parport0";
const std::string lpt2 = "/dev/parport1";
constexpr platform::ClaimPatience quick{.wait = 50ms, .break_off = 50ms};

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The ports over a stand-in kernel. At the end every descriptor must be closed: no claim, and
// no wait for one, outlives the test.
struct PortsRig {
    explicit PortsRig(platform::ClaimPatience patience = quick)
        : ports(kernel, lpt1, lpt2, patience) {}
    ~PortsRig() {
        ports.Close();
        for (const std::string& path : held)
            kernel->LetGo(path);
        EXPECT_TRUE(kernel->WaitUntilAllClosed());
    }

    void Add(const std::string& path, FakePpdev::Node node) {
        if (node.held_by_another_driver)
            held.insert(path);
        kernel->AddNode(path, std::move(node));
    }

    std::shared_ptr<FakePpdev> kernel = std::make_shared<FakePpdev>();
    PpdevPorts ports;
    std::set<std::string> held;
};

struct StartUpCase {
    std::string name;
    std::vector<std::pair<std::string, FakePpdev::Node>> nodes;
    bool opens;
    std::vector<std::string> reason_parts;
};

class StartUp : public testing::TestWithParam<StartUpCase> {};

// Port access opens when a device node opens and its port can be claimed; the claim is let go
// at once, and otherwise every device's reason is given.
TEST_P(StartUp, OpensWhenADevicePortCanBeClaimedAndHoldsNothing) {
    PortsRig rig;
    for (const auto& [path, node] : GetParam().nodes)
        rig.Add(path, node);

    EXPECT_EQ(rig.ports.Open(), GetParam().opens);

    for (const std::string& part : GetParam().reason_parts)
        EXPECT_TRUE(mentions(rig.ports.FailureReason(), part)) << rig.ports.FailureReason();
    if (GetParam().opens) {
        EXPECT_EQ(rig.ports.FailureReason(), "");
    }
    EXPECT_EQ(rig.kernel->WaitingClaims(), 0);
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
}

const FakePpdev::Node working{};
const FakePpdev::Node held_by_lp{.held_by_another_driver = true, .holder = "lp"};

INSTANTIATE_TEST_SUITE_P(
    Devices, StartUp,
    testing::Values(StartUpCase{"NoDeviceNodes",
                                {},
                                false,
                                {lpt1 + ": no such device node", lpt2 + ": no such device node",
                                 "sudo modprobe ppdev"}},
                    StartUpCase{"PermissionDenied",
                                {{lpt1, {.open_error = EACCES}}},
                                false,
                                {lpt1 + ": permission denied", "member of group lp"}},
                    StartUpCase{"NoPortBehindTheNode",
                                {{lpt1, {.claim_error = ENXIO}}},
                                false,
                                {lpt1 + ": no parallel port behind this device node"}},
                    StartUpCase{
                        "HeldByAnotherDriver",
                        {{lpt1, held_by_lp}},
                        false,
                        {lpt1 + ": busy, the port is held by another driver (lp)", "50 ms"}},
                    StartUpCase{"HeldByADriverTheKernelDoesNotName",
                                {{lpt1, {.held_by_another_driver = true}}},
                                false,
                                {lpt1 + ": busy, the port is held by another driver and"}},
                    StartUpCase{"FirstPortWorks", {{lpt1, working}, {lpt2, held_by_lp}}, true, {}},
                    StartUpCase{"SecondPortWorks", {{lpt2, working}}, true, {}}),
    [](const auto& info) { return info.param.name; });

TEST(Claim, TakesOnlyThePortChosenAndGivesItBackOnRelease) {
    PortsRig rig;
    rig.Add(lpt1, working);
    rig.Add(lpt2, working);

    ASSERT_TRUE(rig.ports.Claim(2));
    EXPECT_TRUE(rig.kernel->Claimed(lpt2));
    EXPECT_FALSE(rig.kernel->Claimed(lpt1));
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 1);

    rig.ports.Release();
    EXPECT_FALSE(rig.kernel->Claimed(lpt2));
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);
}

TEST(Claim, APortWithoutItsDeviceCannotBeHad) {
    PortsRig rig;
    rig.Add(lpt1, working);
    EXPECT_FALSE(rig.ports.Claim(2));
    EXPECT_TRUE(mentions(rig.ports.FailureReason(), lpt2 + ": no such device node"));
    EXPECT_FALSE(rig.ports.Claim(3));
    EXPECT_EQ(rig.ports.FailureReason(), "there is no LPT 3");
}

// Held by another driver past the patience, the claim gives up and says by whom; its wait is
// broken off, so nothing holds or waits for the port afterwards.
TEST(Claim, GivesUpOnAPortHeldTooLongAndLeavesNoWaitBehind) {
    PortsRig rig;
    rig.Add(lpt1, held_by_lp);

    EXPECT_FALSE(rig.ports.Claim(1));
    EXPECT_TRUE(mentions(rig.ports.FailureReason(),
                         lpt1 + ": busy, the port is held by another driver (lp)"));
    EXPECT_EQ(rig.kernel->WaitingClaims(), 0);
    EXPECT_EQ(rig.kernel->OpenDescriptors(), 0);

    rig.kernel->LetGo(lpt1);
    EXPECT_FALSE(rig.kernel->Claimed(lpt1));
}

// A wait that no interrupt reaches is left to its thread, which closes its descriptor as soon
// as the kernel hands it the port, so that the port is not kept from anyone.
TEST(Claim, AWaitThatCannotBeBrokenOffLetsThePortGoWhenItReturns) {
    PortsRig rig;
    FakePpdev::Node stuck = held_by_lp;
    stuck.deaf_to_interrupts = true;
    rig.Add(lpt1, stuck);

    EXPECT_FALSE(rig.ports.Claim(1));
    EXPECT_TRUE(mentions(rig.ports.FailureReason(), "busy"));
    EXPECT_EQ(rig.kernel->WaitingClaims(), 1);

    rig.kernel->LetGo(lpt1);
    EXPECT_TRUE(rig.kernel->WaitUntilAllClosed());
    EXPECT_FALSE(rig.kernel->Claimed(lpt1));
}

TEST(Claim, WaitsForADriverThatLetsGoWithinThePatience) {
    PortsRig rig(platform::ClaimPatience{.wait = 5s, .break_off = 50ms});
    rig.Add(lpt1, held_by_lp);
    std::thread printer([&rig] {
        std::this_thread::sleep_for(20ms);
        rig.kernel->LetGo(lpt1);
    });
    EXPECT_TRUE(rig.ports.Claim(1));
    printer.join();
    EXPECT_TRUE(rig.kernel->Claimed(lpt1));
}

TEST(Claim, GivesUpAfterAboutTwoSecondsByDefault) {
    PortsRig rig(platform::ClaimPatience{});
    rig.Add(lpt1, held_by_lp);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(rig.ports.Claim(1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_TRUE(mentions(rig.ports.FailureReason(), "was not let go within 2000 ms"));
}

// The registers of the claimed port pass their values unchanged; an access the kernel refuses,
// or one to a port not claimed, is an error and never data.
TEST(Registers, ReachTheClaimedPortAndFailLoudly) {
    struct RecordingCable : platform::ParallelPort {
        void WriteData(std::uint8_t value) override { writes.push_back({"data", value}); }
        void WriteControl(std::uint8_t value) override { writes.push_back({"control", value}); }
        std::uint8_t ReadStatus() override {
            ++status_reads;
            return 0x3F;
        }
        std::vector<std::pair<std::string, int>> writes;
        int status_reads = 0;
    } cable;
    PortsRig rig;
    rig.Add(lpt1, {.cable = &cable, .register_accesses_before_failure = 3});
    rig.Add(lpt2, working);

    platform::ParallelPort* second = rig.ports.Claim(2);
    ASSERT_TRUE(second);
    rig.ports.Release();
    EXPECT_THROW(second->ReadStatus(), platform::PortError);
    platform::ParallelPort* port = rig.ports.Claim(1);
    ASSERT_TRUE(port);
    port->WriteData(0x0C);
    port->WriteControl(0x01);
    EXPECT_EQ(port->ReadStatus(), 0x3F);
    EXPECT_EQ(cable.writes,
              (std::vector<std::pair<std::string, int>>{{"data", 0x0C}, {"control", 1}}));
    EXPECT_EQ(cable.status_reads, 1);
    EXPECT_THROW(second->WriteData(0x00), platform::PortError);

    try {
        port->ReadStatus();
        ADD_FAILURE() << "a refused status read returned data";
    } catch (const platform::PortError& error) {
        EXPECT_EQ(std::string(error.what()), lpt1 + ": Input/output error");
    }
    rig.ports.Release();
    EXPECT_THROW(port->WriteData(0x00), platform::PortError);
}

// The real kernel interface on nodes that are no parallel ports.
TEST(LinuxPpdev, NamesMissingNodesAndNodesThatAreNoParallelPort) {
    PpdevPorts missing(std::make_shared<platform::LinuxPpdev>(), "/nonexistent/parport0",
                       "/dev/null", quick);
    EXPECT_FALSE(missing.Open());
    EXPECT_TRUE(mentions(missing.FailureReason(), "/nonexistent/parport0: no such device node"))
        << missing.FailureReason();
    EXPECT_TRUE(mentions(missing.FailureReason(), "/dev/null: not a parallel port device"))
        << missing.FailureReason();
}

// A claim's wait is broken off by a signal to its thread; any blocking call shows it.
TEST(LinuxPpdev, InterruptBreaksOffABlockingCallOfTheThread) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    std::atomic<int> error = 0;
    std::atomic<bool> returned = false;
    std::thread claimer([&] {
        platform::LinuxPpdev::AcceptInterrupts();
        char byte;
        if (::read(pipe_ends[0], &byte, 1) < 0)
            error = errno;
        returned = true;
    });
    platform::LinuxPpdev kernel;
    for (int tries = 0; tries < 500 && !returned; ++tries) {
        kernel.Interrupt(claimer);
        std::this_thread::sleep_for(10ms);
    }
    if (!returned) {
        // Let the thread go, so that the test fails instead of hanging.
        ASSERT_EQ(::write(pipe_ends[1], "x", 1), 1);
    }
    claimer.join();
    EXPECT_EQ(error, EINTR);
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
}

} // namespace
