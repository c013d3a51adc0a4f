#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace link_sim {

// A serial EEPROM with the Microwire command set in 16-bit organisation, as it sits in the
// pager: chip select, clock, DI and DO. With chip select high, the first rising clock edge with
// DI 1 is the start bit; a 2-bit opcode and the address field follow, most significant bit
// first. It knows READ (a dummy 0 bit, then words in sequence, wrapping at the end), EWEN,
// EWDS and WRITE (16 data bits; chip select falling starts the self-timed programming cycle,
// during which every command is ignored). Once a programming cycle has begun, chip select high
// shows its status on DO, 0 while busy and 1 when ready, until a start bit is clocked in after
// it. DO is pulled up whenever the chip does not drive it.
class MicrowireEeprom {
public:
    using Image = std::array<std::uint8_t, 256>;

    // A DO bit that the chip sends inverted: in the first read that reaches it, in every one, or
    // in every one a bit further on each time, as a noisy line garbles each read differently.
    enum class Flip { FirstRead, EveryRead, EveryReadAnotherBit };

    struct Organisation {
        int address_bits = 8;
        int words = 128;
        std::chrono::nanoseconds write_cycle = std::chrono::milliseconds(5);
    };

    // A word the chip began to program when chip select fell after its data bits.
    struct WriteCycle {
        int word;
        std::chrono::nanoseconds started;
    };

    MicrowireEeprom() : MicrowireEeprom(Organisation{}) {}
    explicit MicrowireEeprom(Organisation organisation);

    // The levels of the three input lines at the given time; edges act on the chip.
    void SetLines(bool chip_select, bool clock, bool data_in, std::chrono::nanoseconds now);
    bool DataOut(std::chrono::nanoseconds now) const;

    std::uint16_t Word(int address) const { return memory_.at(address); }
    void SetWord(int address, std::uint16_t value) { memory_.at(address) = value; }
    bool WriteEnabled() const { return write_enabled_; }
    std::optional<WriteCycle> LastWriteCycle() const { return last_write_cycle_; }

    // The 128 words as the pager image holds them: word w is bytes 2w (high) and 2w + 1 (low).
    void LoadImage(const Image& image);
    Image ReadImage() const;

    // Sends the bit at `position` of the memory inverted when a READ shifts it out; positions
    // count as a read from word 0 sends them, so bit 7 - p % 8 of image byte p / 8.
    void FlipReadBit(int position, Flip flip);

private:
    enum class Phase { Idle, Command, Reading, WriteData, WriteDone, Ignoring };

    void ClockIn(bool data_in, std::chrono::nanoseconds now);
    void Decode();
    void ShiftOut();
    void Deselect(std::chrono::nanoseconds now);

    Organisation organisation_;
    std::vector<std::uint16_t> memory_;
    bool write_enabled_ = false;
    std::chrono::nanoseconds busy_until_{};
    bool showing_status_ = false;
    std::optional<WriteCycle> last_write_cycle_;
    struct FlippedBit {
        int position;
        Flip flip;
    };
    std::optional<FlippedBit> flipped_bit_;

    bool chip_select_ = false;
    bool clock_ = false;
    Phase phase_ = Phase::Idle;
    unsigned shift_ = 0;
    int bits_ = 0;
    int address_ = 0;
    int read_bit_ = 0;
    bool driving_ = false;
    bool data_out_ = true;
};

} // namespace link_sim
