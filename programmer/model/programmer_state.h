#pragma once

#include <cstdint>
#include <string>

// Edition of this build: 0 is the customer edition, which locks the PLL chip choice.
constexpr std::uint8_t customer_build = 0;

// Which model's texts the caption and version line show: 1 the "Z4V" texts, 0 the "Z4" texts.
inline std::uint8_t model_variant = 1;

// The path chosen last in the Open or Save dialog.
inline std::string current_file_path;

// The operating system's version value. From 5 on, a user program may not touch I/O ports
// itself and must go through port access; that is always so on Linux. Tests set it.
inline unsigned os_version_value = 6;
