#pragma once

#include "colour.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lectern::render {

struct RenderSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const RenderSize&) const = default;
};

// Pixels; right and bottom lie just outside the rectangle.
struct RenderRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const RenderRect&) const = default;
};

// A size or a point on the page of a whole document, which may be far larger than a window: a
// line can be wider, and a file can hold more lines, than an int counts pixels.
struct PageExtent {
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    constexpr PageExtent() = default;
    constexpr PageExtent(std::int64_t width, std::int64_t height) : cx(width), cy(height) {}
    // A size in pixels widens to a page extent.
    constexpr PageExtent(RenderSize size) : cx(size.cx), cy(size.cy) {}
    bool operator==(const PageExtent&) const = default;
};

struct PagePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const PagePoint&) const = default;
};

// A font as the renderer asks for it: a negative height is the character height in pixels.
struct FontSpec {
    std::string face;
    int height = 0;
    int weight = 0;
    bool IsEmpty() const { return face.empty(); }
    bool operator==(const FontSpec&) const = default;
};

// The advance of each of the 256 code-page bytes in a font, in 1/64 pixel, and the height of
// its text cell. Text is laid out without kerning or shaping, so a text is as wide as the sum of
// its bytes' advances, rounded to the pixel, and each of its characters stands where that sum
// up to it puts it.
struct FontMetrics {
    std::array<std::int32_t, 256> advance64{};
    int height = 0;
};

// Whole pixels of a width in 1/64 pixel, rounded the way the text layout rounds.
constexpr std::int64_t PixelsOf64(std::int64_t sixtyFourths) {
    return (sixtyFourths + 32) >> 6;
}

std::int64_t TextWidth64(const FontMetrics& metrics, std::string_view text);
// Width and height of the text, in pixels.
RenderSize TextExtent(const FontMetrics& metrics, std::string_view text);

struct SolidBrush {
    common::ColorRef colour = 0;
};

// The drawing surface the renderer paints on: the window while painting, or a recording
// stand-in. Text is single-byte code page 1252.
class IDeviceContext {
public:
    virtual ~IDeviceContext() = default;

    virtual void FillRect(const RenderRect& rect, const SolidBrush& brush) = 0;
    virtual void SetBkModeTransparent() = 0;
    virtual void SetTextColor(common::ColorRef colour) = 0;
    virtual void SelectFont(const FontSpec& font) = 0;
    // Draws text with the top-left corner of its cell at x plus fraction64 / 64 pixels, and y.
    // The fraction places a stretch cut from a longer run of text where the run would put it.
    virtual void TextOut(int x, int y, std::string_view text, int fraction64) = 0;
    // The selected font's advances and height.
    virtual const FontMetrics& GetFontMetrics() = 0;
    // The part of the surface that needs painting, in the same coordinates as the drawing.
    virtual RenderRect GetClipBox() = 0;
};

} // namespace lectern::render
