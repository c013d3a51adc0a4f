#pragma once

#include <array>
#include <cstdint>

// The pager's 256-byte configuration EEPROM: 128 words, byte 2w the high byte of word w.
using PagerImage = std::array<std::uint8_t, 256>;

inline PagerImage pager_image{};

void clear_image();
