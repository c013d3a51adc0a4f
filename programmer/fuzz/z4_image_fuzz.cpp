// An image as the pager or a file hands it over, loaded into the settings window and built
// again. Loading may stop at a frequency digit that is no digit (the conversion error); every
// other error is a fault, and so is an image that a second load and build changes.
#include "build_image.h"
#include "exception.h"
#include "fresh_window.h"
#include "pager_image.h"
#include "parse_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace model;

namespace {

// The image a freshly started program makes of the bytes, or nothing when loading them stops
// at the conversion error.
bool LoadAndBuild(const PagerImage& image, PagerImage& built) {
    FreshWindow window;
    pager_image = image;
    try {
        parse_image(window.page);
    } catch (const form::EConvertError&) {
        return false;
    }
    build_image(window.page);
    built = pager_image;
    return true;
}

void PrintImage(const char* what, const PagerImage& image) {
    std::fprintf(stderr, "%s:", what);
    for (std::size_t i = 0; i < image.size(); ++i)
        std::fprintf(stderr, "%s%02X", i % 16 == 0 ? "\n  " : " ", image[i]);
    std::fprintf(stderr, "\n");
}

} // namespace

// Bytes past the image's 256 are ignored; missing ones are zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PagerImage image{};
    std::copy_n(data, std::min(size, image.size()), image.begin());
    PagerImage first{};
    if (!LoadAndBuild(image, first))
        return 0;
    PagerImage second{};
    if (!LoadAndBuild(first, second) || second != first) {
        PrintImage("built once", first);
        PrintImage("built again", second);
        std::abort();
    }
    return 0;
}
