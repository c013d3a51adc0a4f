#pragma once

#include "programmer_state.h"

#include <array>
#include <cstdint>

namespace form {
class TComboBox;
}

namespace model {

// Channel step in Hz by 4 * high_band_steps + step code: the base steps of codes 0 to 3, then
// the same steps doubled for the band above 175 MHz.
inline constexpr std::array<float, 8> channel_step_table{12500, 10000, 6250,  5000,
                                                         25000, 20000, 12500, 10000};
// The pager's step reference word per step code; the image holds it low byte first.
inline constexpr std::array<std::uint16_t, 4> step_ref_words{0x0001, 0x4001, 0x0002, 0x8002};

// The step code that the list's choice stands for.
int step_code(const form::TComboBox& steps);

// Fills the step list for a firmware and a side of 175 MHz and chooses its first entry.
void build_step_list(form::TComboBox& steps, bool firmware_r1, bool above_175_mhz);

} // namespace model
