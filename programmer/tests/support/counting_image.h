#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A pager image whose every byte holds its own address, so that a byte read from or written to
// the wrong place shows.
inline std::array<std::uint8_t, 256> counting_image() {
    std::array<std::uint8_t, 256> image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i);
    return image;
}
