/*
 * Converts between PLL_select's index and the chip code. pll_chip_unlisted stands for code 2 while
 * the list shows no entry.
 */
#include "pll_chip.h"

#include "main_page.h"

namespace model {

int pll_chip_code(const TMain_Page& window) {
    const int index = window.PLL_select.ItemIndex();
    // Without the flag, an empty selection returns -1.
    if (index < 0 && pll_chip_unlisted)
        return pll_chip_without_entry;
    return index;
}

void set_pll_chip_code(TMain_Page& window, int code) {
    pll_chip_unlisted = code == pll_chip_without_entry;
    window.PLL_select.SetItemIndex(code == pll_chip_without_entry ? -1 : code);
}

} // namespace model
