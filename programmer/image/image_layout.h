#pragma once

#include <cstdint>

// Places in the pager's 256-byte image that its checks, the PLL bytes and the pager commands
// name, and the bit operations on its bytes. Each setting's field is in the settings window's
// table (image_controls.h).
namespace image {

constexpr int addresses = 0x08; // 4 x 4 bytes: 7 BCD digits and the enable nibble
constexpr int address_size = 4;
constexpr int firmware = 0x2B;
constexpr int baud_values = 0x30; // 6 bytes
constexpr int frequency = 0x38;   // 8 BCD digits
constexpr int band_and_step = 0x46;
constexpr int hand_coding = 0x47;
constexpr int pll_divider = 0x49;    // 3 bytes, high byte first
constexpr int step_reference = 0x4C; // 2 bytes, low byte first
constexpr int display_options = 0x50;
constexpr int model_bit = 5;   // of display_options: set in images of the other model
constexpr int checksum = 0xFE; // 2 bytes, high byte first

// The window's digit fields that the image holds, at their full length.
constexpr int serial_length = 8;
constexpr int address_length = 7;
constexpr int frequency_length = 9; // ddd.ddddd
constexpr int password_length = 4;

inline bool bit(std::uint8_t byte, int n) {
    return (byte >> n) & 1;
}

inline void set_bit(std::uint8_t& byte, int n, bool value) {
    byte = static_cast<std::uint8_t>(value ? byte | (1u << n) : byte & ~(1u << n));
}

inline int low_nibble(std::uint8_t byte) {
    return byte & 0x0F;
}

inline int high_nibble(std::uint8_t byte) {
    return byte >> 4;
}

inline void set_low_nibble(std::uint8_t& byte, int value) {
    byte = static_cast<std::uint8_t>((byte & 0xF0) | (value & 0x0F));
}

inline void set_high_nibble(std::uint8_t& byte, int value) {
    byte = static_cast<std::uint8_t>((byte & 0x0F) | ((value & 0x0F) << 4));
}

} // namespace image
