#pragma once

#include <array>
#include <cstdint>

namespace image {

// The pager's 256-byte configuration EEPROM: 128 words, byte 2w the high byte of word w.
using PagerImage = std::array<std::uint8_t, 256>;

// Codes of the Alert_reset entries "DISABLE" and "ADDRESS 1" to "ADDRESS 4"; "ALL" is 0x0F.
inline constexpr std::array<std::uint8_t, 5> alert_reset_codes{0x00, 0x01, 0x02, 0x04, 0x08};
// Codes of the CannedMsg_command entries "--", "[[" and "]]".
inline constexpr std::array<std::uint8_t, 3> canned_msg_command_codes{0xDD, 0xFF, 0xEE};
// Codes of the Alert_duration entries in their order; the pager takes 31 for 32 seconds.
inline constexpr std::array<std::uint8_t, 8> alert_duration_codes{1, 2, 3, 4, 8, 16, 31, 64};

} // namespace image
