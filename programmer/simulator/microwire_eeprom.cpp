/*
 * Simulates a Microwire serial EEPROM from its select, clock and data lines. Rising clock edges
 * while selected drive a phase machine: a start bit, then the opcode and address, then shifting a
 * word out, collecting a word to write, or ignoring. A write takes effect only when select falls
 * after all sixteen data bits, and it starts a timed cycle during which the data line reports
 * busy. Images are big-endian byte pairs.
 */
#include "microwire_eeprom.h"

namespace link_sim {

namespace {

constexpr int opcode_bits = 2;
constexpr int word_bits = 16;
constexpr unsigned opcode_read = 0b10;
constexpr unsigned opcode_write = 0b01;
constexpr unsigned opcode_special = 0b00;
// The two top address bits tell the special commands apart.
constexpr unsigned special_write_enable = 0b11;
constexpr unsigned special_write_disable = 0b00;

} // namespace

MicrowireEeprom::MicrowireEeprom(Organisation organisation)
    : organisation_(organisation), memory_(organisation.words, 0xFFFF) {}

void MicrowireEeprom::LoadImage(const Image& image) {
    for (std::size_t word = 0; word < image.size() / 2; ++word)
        memory_.at(word) = static_cast<std::uint16_t>(image[2 * word] << 8 | image[2 * word + 1]);
}

MicrowireEeprom::Image MicrowireEeprom::ReadImage() const {
    Image image{};
    for (std::size_t word = 0; word < image.size() / 2; ++word) {
        image[2 * word] = static_cast<std::uint8_t>(memory_.at(word) >> 8);
        image[2 * word + 1] = static_cast<std::uint8_t>(memory_.at(word) & 0xFF);
    }
    return image;
}

void MicrowireEeprom::FlipReadBit(int position, Flip flip) {
    flipped_bit_ = FlippedBit{position, flip};
}

void MicrowireEeprom::SetLines(bool chip_select, bool clock, bool data_in,
                               std::chrono::nanoseconds now) {
    // Deselect runs before the new lines are stored, so a falling select commits a finished write.
    if (chip_select_ && !chip_select)
        Deselect(now);
    const bool rising = clock && !clock_;
    chip_select_ = chip_select;
    clock_ = clock;
    if (rising && chip_select_)
        ClockIn(data_in, now);
}

bool MicrowireEeprom::DataOut(std::chrono::nanoseconds now) const {
    if (driving_)
        return data_out_;
    if (chip_select_ && showing_status_)
        return now >= busy_until_;
    return true;
}

void MicrowireEeprom::ClockIn(bool data_in, std::chrono::nanoseconds now) {
    // A clock during the write cycle drops whatever is being sent until the chip is deselected.
    if (now < busy_until_ && phase_ != Phase::Ignoring) {
        phase_ = Phase::Ignoring;
        return;
    }
    switch (phase_) {
    case Phase::Idle:
        // Zeros before the start bit are skipped.
        if (data_in) {
            showing_status_ = false;
            phase_ = Phase::Command;
            shift_ = 0;
            bits_ = 0;
        }
        return;
    case Phase::Command:
        shift_ = (shift_ << 1) | (data_in ? 1u : 0u);
        if (++bits_ == opcode_bits + organisation_.address_bits)
            Decode();
        return;
    case Phase::Reading:
        ShiftOut();
        return;
    case Phase::WriteData:
        shift_ = (shift_ << 1) | (data_in ? 1u : 0u);
        if (++bits_ == word_bits)
            phase_ = Phase::WriteDone;
        return;
    case Phase::WriteDone:
    case Phase::Ignoring:
        return;
    }
}

void MicrowireEeprom::Decode() {
    const int address_bits = organisation_.address_bits;
    const unsigned opcode = shift_ >> address_bits;
    // With six address bits, a read of address 5 arrives as 10 000101, which gives opcode 0b10 and
    // address 5.
    const unsigned address = shift_ & ((1u << address_bits) - 1);
    address_ = static_cast<int>(address) % organisation_.words;
    shift_ = 0;
    bits_ = 0;
    phase_ = Phase::Ignoring;
    if (opcode == opcode_read) {
        if (flipped_bit_ && flipped_bit_->flip == Flip::EveryReadAnotherBit)
            ++flipped_bit_->position;
        phase_ = Phase::Reading;
        driving_ = true;
        data_out_ = false; // the dummy bit
        read_bit_ = word_bits;
    } else if (opcode == opcode_write && write_enabled_) {
        phase_ = Phase::WriteData;
    } else if (opcode == opcode_special) {
        // The top two address bits choose the special command: with six address bits, 110000
        // enables writes and 000000 disables them, and any other special leaves the phase at
        // ignoring.
        const unsigned special = address >> (address_bits - 2);
        if (special == special_write_enable)
            write_enabled_ = true;
        else if (special == special_write_disable)
            write_enabled_ = false;
    }
}

void MicrowireEeprom::ShiftOut() {
    if (read_bit_ == 0) {
        // After sixteen bits, the read runs on into the next word and wraps past the last one.
        address_ = (address_ + 1) % organisation_.words;
        read_bit_ = word_bits;
    }
    --read_bit_;
    data_out_ = ((memory_[address_] >> read_bit_) & 1) != 0;
    if (flipped_bit_ &&
        flipped_bit_->position == address_ * word_bits + word_bits - 1 - read_bit_) {
        data_out_ = !data_out_;
        if (flipped_bit_->flip == Flip::FirstRead)
            flipped_bit_.reset();
    }
}

void MicrowireEeprom::Deselect(std::chrono::nanoseconds now) {
    // A write cut short before sixteen bits stores nothing.
    if (phase_ == Phase::WriteDone) {
        memory_[address_] = static_cast<std::uint16_t>(shift_);
        busy_until_ = now + organisation_.write_cycle;
        showing_status_ = true;
        last_write_cycle_ = WriteCycle{address_, now};
    }
    phase_ = Phase::Idle;
    driving_ = false;
}

} // namespace link_sim
