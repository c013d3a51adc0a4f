#pragma once

namespace model {

class TMain_Page;

// Writes the band code, the step code, the PLL divider N and the step reference word of the
// window's frequency and channel step into pager_image (bytes 0x46 bits 0, 1, 2 and 6, and
// 0x49 to 0x4D); every other bit of 0x46 stays as it is.
void calc_pll(TMain_Page& window);

} // namespace model
