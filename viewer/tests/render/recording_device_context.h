#pragma once

#include "device_context.h"

#include <climits>
#include <string>
#include <vector>

// A device context that draws nothing: it records every text run with the font and colour in
// force, and measures text with fixed metrics so that positions can be worked out by hand.
class CRecordingDeviceContext : public lectern::render::IDeviceContext {
public:
    struct TextRun {
        int x = 0;
        int y = 0;
        std::string text;
        lectern::render::FontSpec font;
        lectern::common::ColorRef colour = 0;
        int fraction64 = 0; // 1/64 pixels beyond x
    };
    struct Fill {
        lectern::render::RenderRect rect;
        lectern::common::ColorRef colour = 0;
    };

    // Each byte is half the font's height wide, one pixel more in bold; a run is the height
    // plus 3 high (15 for the normal font, unlike the 16 of an empty line). Every request for
    // the metrics counts as a measurement.
    static int CharWidth(const lectern::render::FontSpec& font);
    static int TextHeight(const lectern::render::FontSpec& font);

    void FillRect(const lectern::render::RenderRect& rect,
                  const lectern::render::SolidBrush& brush) override;
    void SetBkModeTransparent() override { transparent = true; }
    void SetTextColor(lectern::common::ColorRef colour) override { textColour = colour; }
    void SelectFont(const lectern::render::FontSpec& font) override { selectedFont = font; }
    void TextOut(int x, int y, std::string_view text, int fraction64) override;
    const lectern::render::FontMetrics& GetFontMetrics() override;
    lectern::render::RenderRect GetClipBox() override { return clipBox; }

    std::vector<TextRun> runs;
    std::vector<Fill> fills;
    int measurements = 0;
    bool transparent = false;
    lectern::common::ColorRef textColour = 0;
    lectern::render::FontSpec selectedFont;
    lectern::render::FontMetrics metrics;
    lectern::render::RenderRect clipBox{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
};
