#pragma once

#include <cstdint>
#include <string>

namespace image {

// The receiver's arithmetic: the frequency is 21.4 MHz plus N channel steps. Reals are
// extended between the operations and held as doubles between the steps, as the pager's
// divider values have always been worked out.

// The receiver's intermediate frequency: the counter's offset starts here.
constexpr double intermediate_mhz = 21.4;
// Above this the pager's channel steps are doubled and the step list changes.
constexpr double band_switch_mhz = 175;
// The field's form ddd.ddddd holds 100 MHz up to below 1000 MHz.
constexpr double lowest_field_mhz = 100;
constexpr double field_end_mhz = 1000;

// The frequency text as a real in MHz, held as a double; a text that is no number raises the
// conversion error.
double frequency_mhz(const std::string& text);

// The offset above 21.4 MHz in whole Hz (cut), as a 32-bit unsigned counter holds it: an
// offset below zero or beyond 32 bits wraps around.
std::uint32_t offset_hz(double mhz);

// The channel number nearest to N, halves up, judged on N's first decimal.
long long round_channel(double n);

// The frequency M channel steps above 21.4 MHz, in MHz.
long double channel_frequency(float step_hz, long long channel);

// The channels whose frequency has a text of the field's form ddd.ddddd: 100 MHz up to below
// 1000 MHz.
struct ChannelRange {
    long long lowest;
    long long highest;
};
ChannelRange field_channel_range(float step_hz);

// The field's text of a frequency: the real as text, filled up to 9 characters (a whole
// number of MHz gains a point and five zeros, any other text trailing zeros).
std::string frequency_text(long double mhz);

} // namespace image
