/*
 * Sums bytes 0x00 to 0xFD in int with std::accumulate and keeps the 16-bit sum in bytes 0xFE and
 * 0xFF, high byte first. Both storing and matching work it out through image_checksum.
 */
#include "image_checksum.h"

#include "image_layout.h"

#include <numeric>

namespace image {

std::uint16_t image_checksum(const PagerImage& image) {
    // At most 254 x 255, so the sum always fits.
    return static_cast<std::uint16_t>(
        std::accumulate(image.begin(), image.begin() + image::checksum, 0));
}

void store_image_checksum(PagerImage& image) {
    const std::uint16_t sum = image_checksum(image);
    image[image::checksum] = sum >> 8;
    image[image::checksum + 1] = sum & 0xFF;
}

bool image_checksum_matches(const PagerImage& image) {
    const std::uint16_t sum = image_checksum(image);
    return image[image::checksum] == (sum >> 8) && image[image::checksum + 1] == (sum & 0xFF);
}

} // namespace image
