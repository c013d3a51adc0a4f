#pragma once

#include <array>
#include <cstdint>

namespace form {
class TComboBox;
}

// Which Frequency_step list is shown: 1 while it holds the steps for frequencies above 175 MHz,
// 0 while it holds those for 175 MHz and below.
inline int high_band_steps = 0;
// Added to the item index of Frequency_step to give the step code: 2 for an "R1" list, whose
// two entries are step codes 2 and 3, and 0 for an "R2" list, which offers all four codes.
inline int step_table_offset = 2;
// The step code an image carried for which the step list has no entry (an "R1" list offers
// no code 0 or 1). It stands while the list shows no entry, so such a step survives a parse
// and the next build.
inline int unlisted_step_code = 1;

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
