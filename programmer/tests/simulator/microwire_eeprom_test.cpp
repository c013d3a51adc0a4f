#include "counting_image.h"
#include "microwire_eeprom.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace {

using link_sim::MicrowireEeprom;
using Image = MicrowireEeprom::Image;
using namespace std::chrono_literals;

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

    // One READ from word 0 through the whole memory, each bit taken after the clock pulse
    // that shifts it out; the dummy 0 bit before them is not clocked in.
    Image ReadFromWordZero() {
        Bits(0b1'10'00000000, 11);
        Image image{};
        for (std::uint8_t& byte : image)
            for (int b = 7; b >= 0; --b) {
                Bits(0, 1);
                if (chip.DataOut(now))
                    byte = static_cast<std::uint8_t>(byte | 1u << b);
            }
        Select(false);
        return image;
    }
};

TEST(PagerImageInTheChip, LoadsAndReadsWordsHighByteFirst) {
    ChipLines lines;
    const Image image = counting_image();
    lines.chip.LoadImage(image);
    EXPECT_EQ(lines.chip.Word(0), 0x0001);
    EXPECT_EQ(lines.chip.Word(127), 0xFEFF);
    EXPECT_EQ(lines.chip.ReadImage(), image);
    EXPECT_EQ(lines.ReadFromWordZero(), image);
}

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
    ChipLines lines;
    const Image image = counting_image();
    lines.chip.LoadImage(image);
    lines.chip.FlipReadBit(8 * 40 + 2, GetParam().flip);

    Image flipped = image;
    flipped[40] ^= 0x20;
    EXPECT_EQ(lines.ReadFromWordZero(), flipped);
    EXPECT_EQ(lines.ReadFromWordZero(), GetParam().second_read_flipped ? flipped : image);
    EXPECT_EQ(lines.chip.ReadImage(), image);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FlippedReadBit,
    testing::Values(FlipCase{"FirstReadOnly", MicrowireEeprom::Flip::FirstRead, false},
                    FlipCase{"EveryRead", MicrowireEeprom::Flip::EveryRead, true}),
    [](const auto& info) { return info.param.name; });

} // namespace
