// The receive frequency and its channel step: the step list follows the firmware and the side
// of 175 MHz, and leaving the field puts the frequency on the channel grid in its fixed form.
#include "application.h"
#include "frequency_arithmetic.h"
#include "frequency_steps.h"
#include "main_page.h"
#include "pll_chip.h"

namespace model {

using namespace image;

namespace {

// The divider counts that the PLL chips take.
constexpr double lowest_count = 1056;
constexpr double sm5170_highest_count = 131071;
constexpr double ks8809_highest_count = 262144;

bool is_r1(const form::TComboBox& firmware) {
    return firmware.ItemIndex() == 0;
}

// The list belongs to the side of 175 MHz recorded in high_band_steps; only crossing that line
// rebuilds it.
void keep_step_list_on_side(TMain_Page& page, double mhz) {
    const int high_band = mhz > band_switch_mhz ? 1 : 0;
    if (high_band == high_band_steps)
        return;
    build_step_list(page.Frequency_step, is_r1(page.FirmwareVer), high_band == 1);
    step_table_offset = is_r1(page.FirmwareVer) ? 2 : 0;
    high_band_steps = high_band;
}

void warn(TMain_Page& page, const char* line) {
    page.Log(line);
    form::Beep();
}

// At most one of the counter warnings applies.
void warn_about_divider(TMain_Page& page, double count) {
    const int chip = pll_chip_code(page);
    if (count < lowest_count)
        warn(page, "Frequency counter overflow, pager can't work in this lower frequency");
    else if (count > sm5170_highest_count && chip == 1)
        warn(page, "Frequency counter overflow in 5170 PLL, pager can't work in this higher "
                   "frequency range");
    else if (count > ks8809_highest_count && (chip == 0 || chip == 2))
        warn(page, "Frequency counter overflow in KS8809/RX8308 PLL, please use SM5170");
}

// The image holds the frequency as ddd.ddddd, so a channel outside 100 to 1000 MHz is moved to
// the nearest end of that range, on the side of the entered frequency, with a warning. Below
// 21.4 MHz and from 1000 MHz up the entered frequency alone is out: there the 32-bit offset can
// wrap around onto a channel inside the range that has nothing to do with it.
long long channel_kept_in_field(TMain_Page& page, long long channel, double mhz, float step) {
    const ChannelRange range = field_channel_range(step);
    const bool offset_kept = mhz >= intermediate_mhz && mhz < field_end_mhz;
    if (offset_kept && channel >= range.lowest && channel <= range.highest)
        return channel;
    warn(page, "Frequency range out, should be within 100.00000-999.99999 MHz");
    return mhz < lowest_field_mhz ? range.lowest : range.highest;
}

} // namespace

void TMain_Page::FrequencyExit() {
    keep_step_list_on_side(*this, frequency_mhz(Frequency.Text()));
    const double mhz = frequency_mhz(Frequency.Text());
    const float step = channel_step_table[4 * high_band_steps + step_code(Frequency_step)];
    const double count = static_cast<double>(static_cast<long double>(offset_hz(mhz)) / step);
    warn_about_divider(*this, count);
    const long long channel = channel_kept_in_field(*this, round_channel(count), mhz, step);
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

} // namespace model
