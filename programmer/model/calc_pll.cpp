/*
 * Turns the window's frequency and channel step into the pager's PLL settings in pager_image. The
 * step code's two bits and the band code go into the band byte, the step reference word is stored
 * low byte first, and the divider N is stored in three bytes, high byte first.
 */
#include "calc_pll.h"

#include "frequency_arithmetic.h"
#include "frequency_steps.h"
#include "image_layout.h"
#include "main_page.h"
#include "programmer_state.h"

namespace model {

using namespace image;

namespace {

struct Band {
    int code;
    int step_multiplier;
};

// Above 175 MHz the pager doubles the channel step.
Band band_of(double mhz) {
    if (mhz < band_switch_mhz)
        return {0, 1};
    if (mhz < 290)
        return {1, 2};
    if (mhz < 500)
        return {2, 2};
    return {3, 2};
}

} // namespace

void calc_pll(TMain_Page& window) {
    const double mhz = frequency_mhz(window.Frequency.Text());
    const int code = step_code(window.Frequency_step);
    std::uint8_t& band_byte = pager_image[image::band_and_step];
    image::set_bit(band_byte, 2, code & 1);
    image::set_bit(band_byte, 6, code & 2);

    const Band band = band_of(mhz);
    // Only bits 0 and 1 are replaced, so step bits 2 and 6, set just above, stay as they are.
    band_byte = static_cast<std::uint8_t>((band_byte & ~0x03) | band.code);
    pager_image[image::step_reference] = step_ref_words[code] & 0xFF;
    pager_image[image::step_reference + 1] = step_ref_words[code] >> 8;

    // N counts channel steps above intermediate_mhz. For example, at 250 MHz with step code 0,
    // 12500 Hz becomes 12.5 kHz and is doubled to 25 kHz, so N is (250 - intermediate_mhz) * 1000
    // / 25.
    const double count = static_cast<double>(
        (static_cast<long double>(mhz) - static_cast<long double>(intermediate_mhz)) * 1000 /
        (static_cast<long double>(channel_step_table[code]) / 1000 * band.step_multiplier));
    const long long divider = round_channel(count);
    pager_image[image::pll_divider] = (divider >> 16) & 0xFF;
    pager_image[image::pll_divider + 1] = (divider >> 8) & 0xFF;
    pager_image[image::pll_divider + 2] = divider & 0xFF;
}

} // namespace model
