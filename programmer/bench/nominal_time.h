#pragma once

#include "eeprom_link.h"

#include <tuple>

// How long each link operation and each command takes with every fixed wait at its nominal
// length and nothing else: the busy-waits of the bit steps and the sleeps that prepare and
// release the lines.
namespace nominal {

using Link = pager_link::EepromLink;

constexpr double step_s = Link::step_us * 1e-6;
constexpr double ms = 1e-3;
// A clock pulse: high, then low. A bit sent: DI settles, then a pulse.
constexpr unsigned pulse_steps = 2;
constexpr unsigned bit_steps = 1 + pulse_steps;
constexpr unsigned image_bytes = std::tuple_size_v<pager_link::PagerImage>;
constexpr unsigned eeprom_words = image_bytes / 2;
constexpr unsigned word_bits = 16;

// The start bit and the first opcode bit, DI back to 0, nine clocks until the EEPROM answers,
// and the waits before and after chip select falls.
constexpr unsigned probe_steps = 1 + 2 * pulse_steps + 1 + 9 * pulse_steps + 2;
constexpr double check_s =
    (Link::check_clock_sleep_ms + Link::check_lines_sleep_ms) * ms + probe_steps * step_s;
constexpr double release_s = (Link::release_low_sleep_ms + Link::release_lines_sleep_ms) * ms;
// The READ command, a pulse per bit of the image, the wait after chip select falls.
constexpr double read_s = (Link::command_steps + image_bytes * 8 * pulse_steps + 1) * step_s;
// The write-enable, then per word the write cycle of the word before, its WRITE and its bits;
// then the 10 ms from the last word to the write's end, the write-disable inside them. On a chip
// that programs a word within the write cycle's wait, the status read before each command after a
// word finds it ready while the start bit's DI settles, and adds no step.
constexpr double write_s =
    (Link::command_steps +
     eeprom_words * (Link::write_cycle_steps + Link::command_steps + word_bits * bit_steps) +
     Link::last_word_to_write_end_steps) *
    step_s;

// Write to pager: check, the opening read, release; check, the write, the read that verifies
// it, release.
constexpr double write_command_s =
    check_s + read_s + release_s + check_s + write_s + read_s + release_s;
// Read from pager: check, the read, release.
constexpr double read_command_s = check_s + read_s + release_s;

} // namespace nominal
