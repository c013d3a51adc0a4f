/*
 * Measures text by summing a per-byte advance table in 64 bits and converting the sum to pixels.
 */
#include "device_context.h"

namespace lectern::render {

std::int64_t TextWidth64(const FontMetrics& metrics, std::string_view text) {
    std::int64_t width = 0;
    for (const char byte : text)
        width += metrics.advance64[static_cast<unsigned char>(byte)];
    return width;
}

RenderSize TextExtent(const FontMetrics& metrics, std::string_view text) {
    return {static_cast<int>(PixelsOf64(TextWidth64(metrics, text))), metrics.height};
}

} // namespace lectern::render
