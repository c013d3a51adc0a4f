#pragma once

#include "pager_image.h"

#include <string>

namespace image {

// What the pager holds after a write, read back and set against what was written: nothing
// when they agree, else the first word that differs with both values.
std::string verify_error(const PagerImage& written, const PagerImage& read_back);

} // namespace image
