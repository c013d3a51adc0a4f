// The combo boxes take no keys at all, so their text always equals the entry chosen with the
// mouse; the choice is never typed.
#include "main_page.h"

void TMain_Page::PLL_selectKeyDown(std::uint16_t& key) {
    key = 0;
}
void TMain_Page::PLL_selectKeyPress(char& key) {
    key = '\0';
}
