#include "link_rig.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace link_sim;
using pager_link::PagerImage;
using namespace std::chrono_literals;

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
            EXPECT_EQ(access.reg, PortRegister::status);
        } else if (access.reg == PortRegister::data) {
            EXPECT_TRUE(data_values.contains(access.value)) << int{access.value};
        } else {
            EXPECT_EQ(access.reg, PortRegister::control);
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
        if (access.write && access.reg == PortRegister::data) {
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

// The wire as steps: "D03" a write of the data register, "C00" of the control register, "S" a
// read of the status register, "+N" the N whole bit steps of 100 us before the next of them.
using Wire = std::vector<std::string>;

Wire recorded_wire(const std::vector<PortAccessRecord>& accesses, std::chrono::nanoseconds start,
                   std::chrono::nanoseconds end) {
    Wire wire;
    std::chrono::nanoseconds last = start;
    const auto waited = [&wire, &last](std::chrono::nanoseconds at) {
        if (const auto steps = (at - last) / 100us; steps > 0)
            wire.push_back("+" + std::to_string(steps));
        last = at;
    };
    for (const PortAccessRecord& access : accesses) {
        waited(access.at);
        char text[4];
        std::snprintf(text, sizeof text, "%c%02X", access.reg == PortRegister::data ? 'D' : 'C',
                      access.value);
        wire.push_back(access.write ? text : "S");
    }
    waited(end);
    return wire;
}

void step(Wire& wire, const char* access, unsigned steps) {
    wire.push_back(access);
    wire.push_back("+" + std::to_string(steps));
}

void bit(Wire& wire, bool one) {
    step(wire, one ? "D03" : "D01", 1);
    step(wire, "C00", 1);
    step(wire, "C01", 1);
}

void command(Wire& wire, std::uint16_t word, bool status_read) {
    step(wire, "D03", 1);
    // The status read sits between chip select rising with the start bit's DI and the clock
    // pulse that takes the start bit in.
    if (status_read)
        wire.push_back("S");
    step(wire, "C00", 1);
    step(wire, "C01", 1);
    for (int b = 9; b >= 0; --b)
        bit(wire, ((word >> b) & 1) != 0);
    step(wire, "D01", 1);
}

// A write on the fixed waits alone: the write-enable; per word chip select low for 5 ms, the
// WRITE and 16 data bits; 5 ms for the last word; the write-disable and 1.6 ms more. With
// status reads, one before each command that follows a programmed word.
Wire fixed_write_wire(const PagerImage& image, bool status_reads) {
    Wire wire;
    command(wire, 0x0C0, false);
    for (int word = 0; word < 128; ++word) {
        step(wire, "D00", 50);
        command(wire, static_cast<std::uint16_t>(0x100 + word), status_reads && word > 0);
        for (int b = 15; b >= 0; --b)
            bit(wire, ((image[2 * word + (b < 8 ? 1 : 0)] >> (b % 8)) & 1) != 0);
    }
    step(wire, "D00", 50);
    command(wire, 0x00F, status_reads);
    step(wire, "D00", 16);
    return wire;
}

// Empty when the two agree, else where they part and what each holds there.
std::string difference(const Wire& got, const Wire& wanted) {
    const auto [g, w] = std::mismatch(got.begin(), got.end(), wanted.begin(), wanted.end());
    if (g == got.end() && w == wanted.end())
        return {};
    const auto show = [](Wire::const_iterator at, Wire::const_iterator end) {
        std::string text;
        for (int i = 0; i < 6 && at != end; ++i, ++at)
            text += *at + " ";
        return text.empty() ? std::string("(end)") : text;
    };
    return "step " + std::to_string(g - got.begin()) + ": got " + show(g, got.end()) + "wanted " +
           show(w, wanted.end());
}

// On a chip that finishes each word within the 5 ms wait, the write puts on the wire exactly
// what the fixed waits alone did, each register value and wait in its place, and adds one read
// of the status register per word: before WRITE 1 to 127 and before the write-disable. Nothing
// reads it before the write-enable or WRITE 0, where no word was programming.
TEST(Lines, AWriteIsTheFixedWireWithOneStatusReadPerWord) {
    for (const std::chrono::nanoseconds write_cycle : {3ms, 5ms}) {
        SCOPED_TRACE(testing::Message() << "write cycle " << write_cycle.count() << " ns");
        LinkRig rig(std::make_unique<MicrowireEeprom>(
            MicrowireEeprom::Organisation{.write_cycle = write_cycle}));
        PagerImage image{};
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 53 + 7);
        ASSERT_TRUE(rig.link.check_link());
        rig.cable.ClearRecords();
        const auto start = rig.clock.Peek();
        ASSERT_TRUE(rig.link.write_eeprom(image, rig.step));
        const Wire wire = recorded_wire(rig.cable.Accesses(), start, rig.clock.Peek());

        EXPECT_EQ(difference(wire, fixed_write_wire(image, true)), "");
        Wire without_status_reads;
        std::copy_if(wire.begin(), wire.end(), std::back_inserter(without_status_reads),
                     [](const std::string& s) { return s != "S"; });
        EXPECT_EQ(difference(without_status_reads, fixed_write_wire(image, false)), "");
        EXPECT_EQ(wire.size() - without_status_reads.size(), 128u);
        EXPECT_EQ(rig.chip->ReadImage(), image);
    }
}

// The LPT menu changes the port between commands; each command drives the port it claimed.
TEST(Lines, FollowsThePortChosenInTheMenu) {
    LinkRig rig(std::make_unique<MicrowireEeprom>(), 2);

    ASSERT_TRUE(rig.pager_cable.claim_port(1));
    EXPECT_FALSE(rig.pager_cable.check_link());
    EXPECT_TRUE(rig.cable.ClockEdges().empty());

    ASSERT_TRUE(rig.pager_cable.claim_port(2));
    const std::size_t lpt1_before = rig.other_port.Accesses().size();
    const std::size_t before = rig.cable.Accesses().size();
    EXPECT_TRUE(rig.pager_cable.check_link());
    EXPECT_GT(rig.cable.Accesses().size(), before);
    EXPECT_EQ(rig.other_port.Accesses().size(), lpt1_before) << "LPT 1 touched";
}

} // namespace
