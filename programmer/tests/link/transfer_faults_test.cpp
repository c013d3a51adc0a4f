#include "link_rig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace link_sim;
using namespace std::chrono_literals;
using pager_link::PagerImage;

PagerImage counting_image() {
    PagerImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i);
    return image;
}

PagerImage read_pager(LinkRig& rig) {
    PagerImage image{};
    EXPECT_TRUE(rig.link.check_link());
    rig.link.read_eeprom(image, rig.step);
    return image;
}

TEST(PagerImageInTheChip, LoadsAndReadsWordsHighByteFirst) {
    MicrowireEeprom chip;
    PagerImage image = counting_image();
    chip.LoadImage(image);
    EXPECT_EQ(chip.Word(0), 0x0001);
    EXPECT_EQ(chip.Word(127), 0xFEFF);
    EXPECT_EQ(chip.ReadImage(), image);

    LinkRig rig;
    rig.chip->LoadImage(image);
    EXPECT_EQ(read_pager(rig), image);
}

// Drives the chip's lines directly, one 200 us clock pulse per bit, chip select high.
struct ChipLines {
    MicrowireEeprom chip;
    std::chrono::nanoseconds now{};

    void Bits(unsigned value, int count) {
        for (int b = count - 1; b >= 0; --b) {
            const bool one = ((value >> b) & 1) != 0;
            chip.SetLines(true, true, one, now);
            now += 100us;
            chip.SetLines(true, false, one, now);
            now += 100us;
        }
    }
    void Select(bool high) { chip.SetLines(high, false, false, now); }
    bool DataOutAt(std::chrono::nanoseconds at) {
        now = at;
        return chip.DataOut(now);
    }
};

// Once a word begins to program, chip select high shows the chip's status on DO: 0 while it
// programs, 1 when done. Before any programming, and with chip select low, DO floats high.
TEST(PagerImageInTheChip, ShowsItsStatusOnDataOutOnlyAfterProgramming) {
    ChipLines lines;
    lines.Bits(0b1'00'11000000, 11); // write enable
    lines.Select(false);
    lines.Select(true);
    EXPECT_TRUE(lines.chip.DataOut(lines.now)) << "no word programmed yet";

    lines.Bits(0b1'01'00000011, 11); // WRITE word 3
    lines.Bits(0x1234, 16);
    lines.Select(false);
    const auto fell = lines.now;
    EXPECT_TRUE(lines.DataOutAt(fell + 1ms)) << "chip select low";
    lines.Select(true);
    EXPECT_FALSE(lines.DataOutAt(fell + 1ms));
    EXPECT_FALSE(lines.DataOutAt(fell + 4999us));
    EXPECT_TRUE(lines.DataOutAt(fell + 5ms));
    EXPECT_EQ(lines.chip.Word(3), 0x1234);
}

struct FlipCase {
    std::string name;
    MicrowireEeprom::Flip flip;
    bool second_read_flipped;
};

class FlippedReadBit : public testing::TestWithParam<FlipCase> {};

// Bit position 8 * 40 + 2 is bit 5 of image byte 40.
TEST_P(FlippedReadBit, InvertsThatBitInTheReadsItIsSetFor) {
    LinkRig rig;
    const PagerImage image = counting_image();
    rig.chip->LoadImage(image);
    rig.chip->FlipReadBit(8 * 40 + 2, GetParam().flip);

    PagerImage flipped = image;
    flipped[40] ^= 0x20;
    EXPECT_EQ(read_pager(rig), flipped);
    EXPECT_EQ(read_pager(rig), GetParam().second_read_flipped ? flipped : image);
    EXPECT_EQ(rig.chip->ReadImage(), image);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FlippedReadBit,
    testing::Values(FlipCase{"FirstReadOnly", MicrowireEeprom::Flip::FirstRead, false},
                    FlipCase{"EveryRead", MicrowireEeprom::Flip::EveryRead, true}),
    [](const auto& info) { return info.param.name; });

// Out of the clip after word 40, the pager keeps words 0 to 40 and the cable has nothing
// attached: no EEPROM answers and DO floats high.
TEST(PagerPulled, KeepsTheWordsUpToItsLastAndLeavesTheCableEmpty) {
    LinkRig rig;
    rig.cable.PullPagerAfterWord(40);
    const PagerImage written = counting_image();
    ASSERT_TRUE(rig.link.check_link());
    rig.link.write_eeprom(written, rig.step);

    EXPECT_EQ(rig.chip->Word(40), 0x5051);
    EXPECT_EQ(rig.chip->Word(41), 0xFFFF);
    EXPECT_TRUE(rig.chip->WriteEnabled());
    EXPECT_FALSE(rig.link.check_link());
    PagerImage read{};
    rig.link.read_eeprom(read, rig.step);
    PagerImage floating;
    floating.fill(0xFF);
    EXPECT_EQ(read, floating);

    rig.link.release_link();
    rig.cable.PutPagerBack();
    PagerImage expected = floating;
    std::copy(written.begin(), written.begin() + 2 * 41, expected.begin()); // words 0 to 40
    EXPECT_EQ(read_pager(rig), expected);
}

struct PortFailureCase {
    std::string name;
    std::function<bool(LinkRig&)> step;
    // Accesses that go through before the port fails half-way through the step.
    std::size_t accesses_mid_step;
};

class PortFailure : public testing::TestWithParam<PortFailureCase> {};

// A refused port access is no data: the step it happened in fails, whatever the lines showed.
TEST_P(PortFailure, EndsTheCableStepAsAFailure) {
    for (const std::size_t good_accesses : {std::size_t{0}, GetParam().accesses_mid_step}) {
        SCOPED_TRACE(testing::Message() << good_accesses << " good accesses");
        LinkRig rig;
        ASSERT_TRUE(rig.pager_cable.check_link());
        rig.cable.FailAfter(good_accesses);
        EXPECT_FALSE(GetParam().step(rig));
        EXPECT_EQ(rig.reports, std::vector<std::string>{"the parallel port failed: simulated "
                                                        "parallel port: Input/output error"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PortFailure,
    testing::Values(
        PortFailureCase{"Check", [](LinkRig& rig) { return rig.pager_cable.check_link(); }, 20},
        PortFailureCase{"Read",
                        [](LinkRig& rig) {
                            PagerImage image{};
                            return rig.pager_cable.read_eeprom(image, rig.step);
                        },
                        3000},
        PortFailureCase{
            "Write",
            [](LinkRig& rig) { return rig.pager_cable.write_eeprom(counting_image(), rig.step); },
            3000},
        PortFailureCase{"Release", [](LinkRig& rig) { return rig.pager_cable.release_link(); }, 1}),
    [](const auto& info) { return info.param.name; });

} // namespace
