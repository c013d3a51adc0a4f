// The receive frequency and its channel step: the step list follows the firmware and the side
// of 175 MHz, and leaving the field puts the frequency on the channel grid in its fixed form.
#include "application.h"
#include "frequency_arithmetic.h"
#include "frequency_steps.h"
#include "main_page.h"
#include "pll_chip.h"

namespace {

constexpr double band_switch_mhz = 175;
// The divider counts that the PLL chips take.
constexpr double lowest_count = 1056;
constexpr double sm5170_highest_count = 131071;
constexpr double ks8809_highest_count = 262144;

bool is_r1(const form::TComboBox& firmware) {
    return firmware.ItemIndex() == 0;
}

} // namespace

void TMain_Page::FrequencyExit() {
    const double entered = frequency_mhz(Frequency.Text());
    if (entered > band_switch_mhz && high_band_steps == 0) {
        build_step_list(Frequency_step, is_r1(FirmwareVer), true);
        step_table_offset = is_r1(FirmwareVer) ? 2 : 0;
        high_band_steps = 1;
    } else if (entered <= band_switch_mhz && high_band_steps == 1) {
        build_step_list(Frequency_step, is_r1(FirmwareVer), false);
        step_table_offset = is_r1(FirmwareVer) ? 2 : 0;
        high_band_steps = 0;
    }

    const double mhz = frequency_mhz(Frequency.Text());
    const std::uint32_t offset = offset_hz(mhz);
    const float step = channel_step_table[4 * high_band_steps + step_code(Frequency_step)];
    const double count = static_cast<double>(static_cast<long double>(offset) / step);
    const int chip = pll_chip_code(*this);
    if (count < lowest_count) {
        Log("Frequency counter overflow, pager can't work in this lower frequency");
        form::Beep();
    } else if (count > sm5170_highest_count && chip == 1) {
        Log("Frequency counter overflow in 5170 PLL, pager can't work in this higher frequency "
            "range");
        form::Beep();
    } else if (count > ks8809_highest_count && (chip == 0 || chip == 2)) {
        Log("Frequency counter overflow in KS8809/RX8308 PLL, please use SM5170");
        form::Beep();
    }

    // The image holds the frequency as ddd.ddddd, so the channel is kept where that form fits.
    long long channel = round_channel(count);
    const ChannelRange range = field_channel_range(step);
    if (channel < range.lowest || channel > range.highest) {
        channel = mhz < 100 ? range.lowest : range.highest;
        Log("Frequency range out, should be within 100.00000-999.99999 MHz");
        form::Beep();
    }
    Frequency.SetText(frequency_text(channel_frequency(step, channel)));
}

void TMain_Page::Frequency_stepChange() {
    FrequencyExit();
}

void TMain_Page::FirmwareVerChange() {
    const bool above = frequency_mhz(Frequency.Text()) > band_switch_mhz;
    if (FirmwareVer.ItemIndex() == 0) {
        build_step_list(Frequency_step, true, above);
        step_table_offset = 2;
    }
    if (FirmwareVer.ItemIndex() == 1) {
        build_step_list(Frequency_step, false, above);
        step_table_offset = 0;
    }
    FrequencyExit();
}
