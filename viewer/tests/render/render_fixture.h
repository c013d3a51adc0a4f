#pragma once

#include "line_store_helpers.h"
#include "markup_renderer.h"
#include "recording_device_context.h"

#include <string>
#include <vector>

constexpr ColorRef page_text = MakeColorRef(1, 2, 3);
constexpr ColorRef page_background = MakeColorRef(250, 240, 230);

// A document prepared and drawn once, whole, on a recording device context.
struct DrawnDocument {
    explicit DrawnDocument(const std::vector<std::string>& text) : lines(StoreOf(text)) {
        renderer.Prepare(&lines, "Courier", page_text, page_background);
        size = renderer.Draw(&dc, RenderRect{0, 0, 640, 480});
    }

    CTextLineList lines;
    CMarkupRenderer renderer;
    CRecordingDeviceContext dc;
    PageExtent size;
};

inline FontSpec Font(int height, int weight) {
    return {"Courier", height, weight};
}
inline const FontSpec normal_font = Font(-12, 400);
inline const FontSpec bold_font = Font(-12, 700);
inline const FontSpec h1_font = Font(-32, 700);
inline const FontSpec h2_font = Font(-24, 700);
