#pragma once

#include "line_store_helpers.h"
#include "markup_renderer.h"
#include "recording_device_context.h"

#include <string>
#include <vector>

constexpr ColorRef kPageText = MakeColorRef(1, 2, 3);
constexpr ColorRef kPageBackground = MakeColorRef(250, 240, 230);

// A document prepared and drawn once, whole, on a recording device context.
struct DrawnDocument {
    explicit DrawnDocument(const std::vector<std::string>& text) : lines(StoreOf(text)) {
        renderer.Prepare(&lines, "Courier", kPageText, kPageBackground);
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
inline const FontSpec kNormal = Font(-12, 400);
inline const FontSpec kBold = Font(-12, 700);
inline const FontSpec kH1 = Font(-32, 700);
inline const FontSpec kH2 = Font(-24, 700);
