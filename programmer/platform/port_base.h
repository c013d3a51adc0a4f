#pragma once

namespace platform {

// I/O addresses of the parallel ports' data registers: status is base + 1, control base + 2.
constexpr int lpt1_base = 0x378;
constexpr int lpt2_base = 0x278;

} // namespace platform
