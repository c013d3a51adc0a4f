#pragma once

#include <cstdint>

namespace lectern::common {

// A page or text colour: 24-bit RGB with red in the low byte (0x00BBGGRR).
using ColorRef = std::uint32_t;

// Each component keeps its low eight bits.
constexpr ColorRef MakeColorRef(int red, int green, int blue) {
    return static_cast<ColorRef>(red & 0xFF) | static_cast<ColorRef>(green & 0xFF) << 8 |
           static_cast<ColorRef>(blue & 0xFF) << 16;
}

} // namespace lectern::common
