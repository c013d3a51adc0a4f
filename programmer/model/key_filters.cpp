// Which keys the digit fields and the combo boxes take.
#include "application.h"
#include "main_page.h"

namespace model {

namespace {

bool IsDigit(char key) {
    return key >= '0' && key <= '9';
}

} // namespace

// Addresses and per-baud values: digits and backspace; anything else is refused with a beep.
void TMain_Page::sc_address1KeyPress(char& key) {
    if (IsDigit(key) || key == form::backspace_key)
        return;
    key = '\0';
    form::Beep();
}

// Serial number, password, special vibrate time, number of messages and the frame digits:
// digits only, silently; not even backspace, so these fields are shortened only by selecting.
void TMain_Page::Num_messageKeyPress(char& key) {
    if (!IsDigit(key))
        key = '\0';
}

// The combo boxes take no keys at all, so their text always equals the entry chosen with the
// mouse; the choice is never typed.
void TMain_Page::PLL_selectKeyDown(std::uint16_t& key) {
    key = 0;
}

void TMain_Page::PLL_selectKeyPress(char& key) {
    key = '\0';
}

} // namespace model
