// Text typed or pasted into the frequency field, which the user then leaves. Text that is no
// number raises the conversion error and nothing else; any other text ends on the channel
// grid in the field's form ddd.ddddd, from 100 MHz up to below 1000 MHz.
#include "events.h"
#include "exception.h"
#include "fresh_window.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace model;

namespace {

bool InFieldForm(const std::string& text) {
    if (text.size() != 9 || text[0] == '0' || text[3] != '.')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 3 && !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

void Type(form::TEdit& field, const std::string& text) {
    field.SetSelStart(0);
    field.SetSelLength(static_cast<int>(field.Text().size()));
    field.UserKeyPress(form::backspace_key);
    for (char key : text)
        field.UserKeyPress(key);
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
    try {
        page.FrequencyExit();
    } catch (const form::EConvertError&) {
        return 0;
    }
    if (!InFieldForm(page.Frequency.Text())) {
        std::fprintf(stderr, "'%s' left as '%s'\n", text.c_str(), page.Frequency.Text().c_str());
        std::abort();
    }
    return 0;
}
