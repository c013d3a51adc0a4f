#pragma once

#include "pager_image.h"

namespace image {

// An image of the other pager model (byte 0x50 bit 5 set) is refused with the message box
// "Model Error, please check..."; true when the image is of this model.
bool model_check(const PagerImage& image);

} // namespace image
