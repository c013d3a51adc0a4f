#pragma once

// I/O address of the parallel port's data register that the cable hangs on:
// 0x378 for LPT 1, 0x278 for LPT 2. Status is port_base + 1, control port_base + 2.
inline int port_base = 0;

constexpr int lpt1_base = 0x378;
constexpr int lpt2_base = 0x278;
