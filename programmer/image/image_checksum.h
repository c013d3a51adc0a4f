#pragma once

#include "pager_image.h"

#include <cstdint>

namespace image {

// The sum of bytes 0x00 to 0xFD; the image keeps it in bytes 0xFE (high) and 0xFF (low).
std::uint16_t image_checksum(const PagerImage& image);
void store_image_checksum(PagerImage& image);
bool image_checksum_matches(const PagerImage& image);

} // namespace image
