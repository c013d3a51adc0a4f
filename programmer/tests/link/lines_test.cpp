#include "link_rig.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace link_sim;
using pager_link::PagerImage;
using namespace std::chrono_literals;

constexpr int data_port = platform::lpt1_base;
constexpr int status_port = platform::lpt1_base + 1;
constexpr int control_port = platform::lpt1_base + 2;

void expect_lines(const SimulatedCable& cable, std::uint8_t data, const char* after) {
    EXPECT_EQ(cable.Data(), data) << "data register after " << after;
    EXPECT_EQ(cable.Control(), 0x01) << "control register after " << after;
}

TEST(Lines, RegistersAfterEachOperation) {
    LinkRig rig;
    PagerImage image{};

    EXPECT_TRUE(rig.link.check_link());
    expect_lines(rig.cable, 0x00, "a check that found the EEPROM");
    rig.link.write_eeprom(image, rig.step);
    expect_lines(rig.cable, 0x00, "a write");
    rig.link.check_link();
    rig.link.read_eeprom(image, rig.step);
    expect_lines(rig.cable, 0x00, "a read");
    rig.link.release_link();
    expect_lines(rig.cable, 0x0C, "a release");

    LinkRig unplugged(no_chip());
    EXPECT_FALSE(unplugged.link.check_link());
    expect_lines(unplugged.cable, 0x00, "a check that found nothing");
    unplugged.link.release_link();
    expect_lines(unplugged.cable, 0x0C, "a release after a failed check");
}

// The cable only knows four data values and two control values; the status is only read.
TEST(Lines, OnlyTheCableValuesReachThePort) {
    LinkRig rig;
    PagerImage image;
    image.fill(0xA5);
    rig.link.check_link();
    rig.link.write_eeprom(image, rig.step);
    rig.link.check_link();
    rig.link.read_eeprom(image, rig.step);
    rig.link.release_link();

    const std::set<int> data_values = {0x00, 0x01, 0x03, 0x0C};
    for (const PortAccessRecord& access : rig.cable.Accesses()) {
        if (!access.write) {
            EXPECT_EQ(access.port, status_port);
        } else if (access.port == data_port) {
            EXPECT_TRUE(data_values.contains(access.value)) << int{access.value};
        } else {
            EXPECT_EQ(access.port, control_port);
            EXPECT_LE(access.value, 0x01);
        }
    }
}

// DI settles 100 us before the clock rises, the clock stays high 100 us and low again 100 us
// before DO is read.
TEST(Lines, EveryBitStepWaitsItsHundredMicroseconds) {
    LinkRig rig;
    PagerImage image = {0x12, 0x34};
    rig.link.check_link();
    rig.link.write_eeprom(image, rig.step);
    rig.link.check_link();
    rig.link.read_eeprom(image, rig.step);

    std::chrono::nanoseconds last_data{}, last_clock_idle{};
    bool clock_high = false;
    for (const PortAccessRecord& access : rig.cable.Accesses()) {
        if (access.write && access.port == data_port) {
            ASSERT_FALSE(clock_high) << "data changed while the clock was high";
            last_data = access.at;
        } else if (access.write && access.value == 0x00) {
            ASSERT_GE(access.at - last_data, 100us) << "DI set-up before the clock";
            ASSERT_GE(access.at - last_clock_idle, 100us) << "clock low time";
            clock_high = true;
        } else if (access.write) {
            clock_high = false;
            last_clock_idle = access.at;
        } else {
            ASSERT_GE(access.at - last_clock_idle, 100us) << "DO read after the pulse";
        }
    }
}

// The LPT menu changes the port between commands; each command drives the port it claimed.
TEST(Lines, FollowsThePortChosenInTheMenu) {
    LinkRig rig(std::make_unique<MicrowireEeprom>(), platform::lpt2_base);

    ASSERT_TRUE(rig.pager_cable.claim_port(platform::lpt1_base));
    EXPECT_FALSE(rig.pager_cable.check_link());
    EXPECT_TRUE(rig.cable.ClockEdges().empty());

    ASSERT_TRUE(rig.pager_cable.claim_port(platform::lpt2_base));
    const std::size_t before = rig.cable.Accesses().size();
    EXPECT_TRUE(rig.pager_cable.check_link());
    for (std::size_t i = before; i < rig.cable.Accesses().size(); ++i) {
        const int port = rig.cable.Accesses()[i].port;
        EXPECT_TRUE(port >= platform::lpt2_base && port <= platform::lpt2_base + 2)
            << std::hex << port;
    }
}

} // namespace
