// What the frequency field takes from the keyboard: digits and backspace. The point is never
// typed: it follows the third digit by itself.
#include "application.h"
#include "events.h"
#include "main_page.h"

namespace model {

void TMain_Page::FrequencyKeyPress(char& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!digit && key != form::backspace_key) {
        key = '\0';
        form::Beep();
        return;
    }
    if (digit && Frequency.Text().size() == 2) {
        Frequency.SetSelStart(2);
        Frequency.SetSelText(std::string(1, key));
        key = '.';
    }
}

} // namespace model
