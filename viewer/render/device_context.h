#pragma once

#include "colour.h"

#include <string>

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

// A font as the renderer asks for it: a negative height is the character height in pixels.
struct FontSpec {
    std::string face;
    int height = 0;
    int weight = 0;
    bool IsEmpty() const { return face.empty(); }
    bool operator==(const FontSpec&) const = default;
};

struct SolidBrush {
    ColorRef colour = 0;
};

// The drawing surface the renderer paints on: the window while painting, or a recording
// stand-in. Text is single-byte code page 1252, drawn with its top-left corner at the point.
class IDeviceContext {
public:
    virtual ~IDeviceContext() = default;

    virtual void FillRect(const RenderRect& rect, const SolidBrush& brush) = 0;
    virtual void SetBkModeTransparent() = 0;
    virtual void SetTextColor(ColorRef colour) = 0;
    virtual void SelectFont(const FontSpec& font) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Width and height of the text in the selected font.
    virtual RenderSize GetTextExtent(const std::string& text) = 0;
    // The part of the surface that needs painting, in the same coordinates as the drawing.
    virtual RenderRect GetClipBox() = 0;
};
