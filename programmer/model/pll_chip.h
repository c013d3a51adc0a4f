#pragma once

#include "programmer_state.h"

namespace model {

class TMain_Page;

// The PLL synthesiser chip of the pager: 0 "KS8809", 1 "SM5170", the two entries of
// PLL_select, or 2, a chip that a pager can carry and the list has no entry for. The window
// keeps code 2 while PLL_select shows no entry, so that a pager's chip is written back as read.
constexpr int pll_chip_without_entry = 2;

int pll_chip_code(const TMain_Page& window);
void set_pll_chip_code(TMain_Page& window, int code);

} // namespace model
