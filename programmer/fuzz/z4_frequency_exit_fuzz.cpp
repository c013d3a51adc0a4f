// Text typed or pasted into the frequency field, which the user then leaves. Text that is no
// number raises the conversion error and nothing else: the window stays as it was. Any other
// text ends in the field's form ddd.ddddd, from 100 MHz up to below 1000 MHz, on the channel
// grid of the step the list shows (21.4 MHz plus a whole number of steps), with the step list
// of the chosen firmware. The channel is the one nearest to the text; below 100 MHz it is the
// lowest channel of the field, from 1000 MHz up the highest.
#include "events.h"
#include "exception.h"
#include "fresh_window.h"
#include "real_convert.h"
#include "window_settings.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace model;

namespace {

constexpr long long intermediate_hz = 21'400'000;
constexpr long long field_lowest_hz = 100'000'000;
constexpr long long field_end_hz = 1'000'000'000;

void Fail(const char* what, const std::string& entered, const std::string& left) {
    std::fprintf(stderr, "%s: '%s' left as '%s'\n", what, entered.c_str(), left.c_str());
    std::abort();
}

bool InFieldForm(const std::string& text) {
    if (text.size() != 9 || text[0] == '0' || text[3] != '.')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 3 && !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// ddd.ddddd MHz in Hz, exactly: the eight digits count tens of Hz.
long long FieldHz(const std::string& text) {
    return std::stoll(text.substr(0, 3) + text.substr(4)) * 10;
}

// The step an entry of the list names, in Hz; 0 for a text that names none.
long long StepHz(const std::string& entry) {
    struct Step {
        const char* text;
        long long hz;
    };
    for (const Step& step : {Step{"25kHz", 25000}, Step{"20kHz", 20000}, Step{"12.5kHz", 12500},
                             Step{"10kHz", 10000}, Step{"6.25kHz", 6250}, Step{"5kHz", 5000}})
        if (entry == step.text)
            return step.hz;
    return 0;
}

void Type(form::TEdit& field, const std::string& text) {
    field.SetSelStart(0);
    field.SetSelLength(static_cast<int>(field.Text().size()));
    field.UserKeyPress(form::backspace_key);
    for (char key : text)
        field.UserKeyPress(key);
}

// Where the text left the field, against the text entered, as a number.
void CheckChannel(const TMain_Page& page, const std::string& entered) {
    const std::string left = page.Frequency.Text();
    if (!InFieldForm(left))
        Fail("not in the field's form", entered, left);
    const std::size_t entries = page.FirmwareVer.ItemIndex() == 0 ? 2 : 4;
    if (page.Frequency_step.Items().size() != entries)
        Fail("the step list is not the firmware's", entered, left);
    const long long step = StepHz(page.Frequency_step.Text());
    if (step == 0)
        Fail("no channel step is chosen", entered, left);
    const long long hz = FieldHz(left);
    if ((hz - intermediate_hz) % step != 0)
        Fail("off the channel grid", entered, left);

    const long long lowest =
        intermediate_hz + (field_lowest_hz - intermediate_hz + step - 1) / step * step;
    const long long highest = intermediate_hz + (field_end_hz - 1 - intermediate_hz) / step * step;
    const long double wanted =
        static_cast<long double>(static_cast<double>(form::StrToFloat(entered))) * 1e6L;
    bool kept = false;
    if (wanted < field_lowest_hz)
        kept = hz == lowest;
    else if (wanted >= field_end_hz)
        kept = hz == highest;
    else
        kept = (hz - wanted <= step / 2 + 2 && wanted - hz <= step / 2 + 2) ||
               (hz == lowest && wanted < hz) || (hz == highest && wanted > hz);
    if (!kept)
        Fail("not the channel nearest to the text", entered, left);
}

} // namespace

// The first byte chooses the firmware (bit 0), the channel step's entry (bits 1 and 2) and
// typing or pasting (bit 3); the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    const unsigned choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    FreshWindow window;
    TMain_Page& page = window.page;
    page.FirmwareVer.SetItemIndex(choice & 1);
    page.FirmwareVerChange();
    page.Frequency_step.SetItemIndex(
        static_cast<int>(((choice >> 1) & 3) % page.Frequency_step.Items().size()));
    if (choice & 8)
        Type(page.Frequency, text);
    else
        page.Frequency.UserSetText(text);
    const std::string entered = page.Frequency.Text();
    const std::vector<std::string> before = WindowSettings(page);
    const std::size_t log_lines = page.Memo1.Lines().size();
    try {
        page.FrequencyExit();
    } catch (const form::EConvertError&) {
        if (WindowSettings(page) != before || page.Memo1.Lines().size() != log_lines)
            Fail("text that is no number changes the window", entered, page.Frequency.Text());
        return 0;
    }
    CheckChannel(page, entered);
    return 0;
}
