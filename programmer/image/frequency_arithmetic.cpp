/*
 * Converts between the frequency field's text, the 32-bit Hz offset that the counter holds above
 * the 21.4 MHz intermediate frequency, and channel numbers of a given step. Each conversion adds
 * or takes away intermediate_hz, so an offset and a channel count from the same base.
 */
#include "frequency_arithmetic.h"

#include "image_layout.h"
#include "real_convert.h"

#include <cmath>

namespace image {

namespace {

constexpr long double intermediate_hz = 21400000.0L;
constexpr long double counter_span = 4294967296.0L; // 2^32
constexpr double hz_to_mhz = 0.000001;
constexpr long long hz_per_mhz = 1000000;
constexpr long long field_lowest_hz = static_cast<long long>(lowest_field_mhz) * hz_per_mhz;
constexpr long long field_end_hz = static_cast<long long>(field_end_mhz) * hz_per_mhz;
constexpr std::size_t field_length = image::frequency_length;

} // namespace

double frequency_mhz(const std::string& text) {
    return static_cast<double>(form::StrToFloat(text));
}

std::uint32_t offset_hz(double mhz) {
    // Worked in long double and cut toward zero: 150.0 MHz gives 150000000 - 21400000 = 128600000
    // Hz.
    const long double hz = std::trunc(static_cast<long double>(mhz) * 1000000.0L - intermediate_hz);
    // An infinite or NaN input returns 0 rather than reaching the integer cast.
    if (!std::isfinite(hz))
        return 0;
    // fmod keeps the sign of hz, so 10 MHz gives -11400000, which wraps to 4294967296 - 11400000 =
    // 4283567296.
    long double wrapped = std::fmod(hz, counter_span);
    if (wrapped < 0)
        wrapped += counter_span;
    return static_cast<std::uint32_t>(wrapped);
}

long long round_channel(double n) {
    // N is judged on its first decimal: 12.5 gives x = 125, and 125 % 10 = 5 adds a channel, so
    // 125 becomes 135 and the result is 13. For a negative N, x % 10 is never above 0, so N is
    // only cut toward zero.
    long long x = static_cast<long long>(std::trunc(static_cast<long double>(n) * 10));
    if (x % 10 >= 5)
        x += 10;
    return x / 10;
}

long double channel_frequency(float step_hz, long long channel) {
    return (static_cast<long double>(step_hz) * channel + intermediate_hz) *
           static_cast<long double>(hz_to_mhz);
}

ChannelRange field_channel_range(float step_hz) {
    // The step is cut to whole Hz before dividing.
    const auto step = static_cast<long long>(step_hz);
    const long long lowest_offset = field_lowest_hz - static_cast<long long>(intermediate_hz);
    const long long end_offset = field_end_hz - static_cast<long long>(intermediate_hz);
    // Rounds both ends up by integer division: with a step of 12500 Hz, 78600000 / 12500 gives
    // 6288, and 978600000 / 12500 gives 78288, less one, which is 78287.
    return {(lowest_offset + step - 1) / step, (end_offset + step - 1) / step - 1};
}

std::string frequency_text(long double mhz) {
    std::string text = form::FloatToStr(mhz);
    // A point goes in at the fourth place and zeros everywhere else: "150" becomes "150.00000",
    // and "150.5" becomes "150.50000".
    while (text.size() < field_length)
        text += text.size() == 3 ? '.' : '0';
    return text;
}

} // namespace image
