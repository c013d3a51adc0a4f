#pragma once

#include "pager_image.h"

#include <string>

namespace image {

// An image file is exactly the 256 bytes of the pager image, whatever its name.

enum class ImageFileResult { Done, OpenError, TransferError };

// Replaces the file at `path` with the image, or leaves whatever was there as it was: the
// bytes go to a new file beside it, reach the disk, and only then take the old one's place.
// OpenError when no file can be made there (no folder, no right to write, a folder by that
// name); TransferError when the bytes cannot be written.
ImageFileResult save_image_file(const std::string& path, const PagerImage& image);

// Reads the first 256 bytes of the file into `image`; further bytes are ignored. OpenError
// when there is no regular file to read; TransferError when it is shorter than an image,
// and `image` is then unchanged.
ImageFileResult load_image_file(const std::string& path, PagerImage& image);

} // namespace image
