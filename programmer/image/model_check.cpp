/*
 * Refuses an image whose model bit is set in byte 0x50, showing the message before it returns
 * false.
 */
#include "model_check.h"

#include "application.h"
#include "image_layout.h"

namespace image {

bool model_check(const PagerImage& image) {
    if (!image::bit(image[image::display_options], image::model_bit))
        return true;
    form::ShowMessage("Model Error, please check...");
    return false;
}

} // namespace image
