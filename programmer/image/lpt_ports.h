#pragma once

namespace image {

// The LPT menu's ports by the I/O addresses of their data registers, as the program knows them.
constexpr int lpt1_base = 0x378;
constexpr int lpt2_base = 0x278;

// The number of the LPT whose data register is at `base`: 1 or 2, and 0 for no LPT of the menu.
constexpr int lpt_number(int base) {
    return base == lpt1_base ? 1 : base == lpt2_base ? 2 : 0;
}

} // namespace image
