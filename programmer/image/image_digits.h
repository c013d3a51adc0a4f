#pragma once

#include "pager_image.h"

#include <string>

namespace image {

// The image's address and frequency digits are packed BCD; a nibble above 9 holds no digit,
// and the window could not take such an image in without a conversion error half-way. The
// message that refuses such an image, or nothing when all those digits are digits.
std::string image_digits_error(const PagerImage& image);

} // namespace image
