#include "counting_image.h"
#include "microwire_eeprom.h"
#include "simulated_cable.h"
#include "virtual_time.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using link_sim::MicrowireEeprom;
using Image = MicrowireEeprom::Image;
using namespace std::chrono_literals;

// Drives the cable through the port's registers, a step of 100 us after each: data register
// bit 0 is chip select and bit 1 DI, control register 0 raises the clock line, status bit 6
// is DO.
struct CableLines {
    link_sim::VirtualClock clock;
    MicrowireEeprom chip;
    link_sim::SimulatedCable cable{clock, &chip};

    void Data(std::uint8_t value) {
        cable.WriteData(value);
        clock.Advance(100us);
    }
    void Bits(unsigned value, int count) {
        for (int b = count - 1; b >= 0; --b) {
            Data(((value >> b) & 1) != 0 ? 0x03 : 0x01);
            cable.WriteControl(0x00);
            clock.Advance(100us);
            cable.WriteControl(0x01);
            clock.Advance(100us);
        }
    }
    bool DataOut() { return (cable.ReadStatus() & 0x40) != 0; }
    // Chip select low, then the wait before the next command.
    void Deselect(std::chrono::nanoseconds wait) {
        Data(0x00);
        clock.Advance(wait);
    }

    // The write-enable, every word with the chip's whole write cycle after it, the
    // write-disable.
    void WriteImage(const Image& image) {
        Bits(0b1'00'11000000, 11);
        Deselect(0us);
        for (unsigned word = 0; word < image.size() / 2; ++word) {
            Bits(0b1'01'00000000 | word, 11);
            Bits(image[2 * word], 8);
            Bits(image[2 * word + 1], 8);
            Deselect(5ms);
        }
        Bits(0b1'00'00000000, 11);
        Deselect(0us);
    }

    // One READ from word 0 through the whole memory. `answered` tells whether an EEPROM sent
    // the dummy 0 bit after the command.
    Image ReadFromWordZero(bool& answered) {
        Bits(0b1'10'00000000, 11);
        answered = !DataOut();
        Image image{};
        for (std::uint8_t& byte : image)
            for (int b = 7; b >= 0; --b) {
                Bits(0, 1);
                if (DataOut())
                    byte = static_cast<std::uint8_t>(byte | 1u << b);
            }
        Deselect(0us);
        return image;
    }
};

// Out of the clip after word 40, the pager keeps words 0 to 40 and the cable has nothing
// attached: no EEPROM answers and DO floats high.
TEST(PagerPulled, KeepsTheWordsUpToItsLastAndLeavesTheCableEmpty) {
    CableLines lines;
    lines.cable.PullPagerAfterWord(40);
    const Image written = counting_image();
    lines.WriteImage(written);

    EXPECT_EQ(lines.chip.Word(40), 0x5051);
    EXPECT_EQ(lines.chip.Word(41), 0xFFFF);
    EXPECT_TRUE(lines.chip.WriteEnabled());
    bool answered = true;
    Image floating;
    floating.fill(0xFF);
    EXPECT_EQ(lines.ReadFromWordZero(answered), floating);
    EXPECT_FALSE(answered);

    lines.cable.PutPagerBack();
    Image expected = floating;
    std::copy(written.begin(), written.begin() + 2 * 41, expected.begin()); // words 0 to 40
    EXPECT_EQ(lines.ReadFromWordZero(answered), expected);
    EXPECT_TRUE(answered);
}

} // namespace
