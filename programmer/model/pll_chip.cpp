#include "pll_chip.h"

#include "main_page.h"

namespace {

// The list whose chip is the one without an entry; it stands while that list shows no entry.
const form::TComboBox* list_holding_unlisted_chip = nullptr;

} // namespace

int pll_chip_code(const TMain_Page& window) {
    const int index = window.PLL_select.ItemIndex();
    if (index < 0 && list_holding_unlisted_chip == &window.PLL_select)
        return pll_chip_without_entry;
    return index;
}

void set_pll_chip_code(TMain_Page& window, int code) {
    list_holding_unlisted_chip = code == pll_chip_without_entry ? &window.PLL_select : nullptr;
    window.PLL_select.SetItemIndex(code == pll_chip_without_entry ? -1 : code);
}
