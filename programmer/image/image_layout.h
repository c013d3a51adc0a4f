#pragma once

#include <cstdint>

// Where the settings lie in the pager's 256-byte image, and the bit operations on its bytes.
namespace image {

constexpr int serial_number = 0x00; // 8 bytes, one digit each
constexpr int addresses = 0x08;     // 4 x 4 bytes: 7 BCD digits and the enable nibble
constexpr int address_size = 4;
constexpr int tone_only_message_1 = 0x18; // 12 codes
constexpr int alert = 0x28;               // high nibble alert type, low nibble alert reset
constexpr int firmware = 0x2B;
constexpr int vibrate = 0x2C; // low nibble pattern, high nibble special vibrate time
constexpr int alert_duration = 0x2D;
constexpr int urgent_call = 0x2F; // low nibble address, high nibble tone
constexpr int baud_values = 0x30; // 6 bytes
constexpr int dup_msg_time = 0x36;
constexpr int outrange_time = 0x37;
constexpr int frequency = 0x38; // 8 BCD digits
constexpr int password = 0x3C;  // 4 BCD digits
constexpr int message_options = 0x40;
constexpr int range_options = 0x41;
constexpr int fixed_8e = 0x42;
constexpr int fixed_00 = 0x43;
constexpr int receiver_test = 0x44;
constexpr int receiver_mode = 0x45;
constexpr int band_and_step = 0x46;
constexpr int hand_coding = 0x47;
constexpr int canned_msg_command = 0x48;
constexpr int pll_divider = 0x49;    // 3 bytes, high byte first
constexpr int step_reference = 0x4C; // 2 bytes, low byte first
constexpr int num_message = 0x4F;
constexpr int display_options = 0x50;
constexpr int model_bit = 5; // of display_options: set in images of the other model
constexpr int tone_options = 0x51;
constexpr int tone_only_messages_2_to_4 = 0x52; // 3 x 12 codes
constexpr int normal_messages = 0x76;           // 20 x 6 codes
constexpr int hello_message = 0xEE;             // 14 codes
constexpr int checksum = 0xFE;                  // 2 bytes, high byte first

// The window's digit fields that the image holds, at their full length.
constexpr int serial_length = 8;
constexpr int address_length = 7;
constexpr int frequency_length = 9; // ddd.ddddd
constexpr int password_length = 4;

constexpr int tone_only_message_length = 12;
constexpr int normal_message_length = 6;
constexpr int hello_message_length = 14;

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
