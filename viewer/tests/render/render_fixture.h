/*
 * Sets up one document the same way for each render test and names the fonts those tests should
 * find in the recorded runs.
 */
#pragma once

#include "line_store_helpers.h"
#include "markup_renderer.h"
#include "recording_device_context.h"

#include <string>
#include <vector>

// The same caller text colour as the setup tests, with a background that matches no default.
constexpr lectern::common::ColorRef page_text = lectern::common::MakeColorRef(1, 2, 3);
constexpr lectern::common::ColorRef page_background = lectern::common::MakeColorRef(250, 240, 230);

// A document prepared and drawn once, whole, on a recording device context.
struct DrawnDocument {
    // The body runs after every member is built, so lines holds the text before Prepare reads it
    // and dc is ready for Draw.
    explicit DrawnDocument(const std::vector<std::string>& text) : lines(StoreOf(text)) {
        renderer.Prepare(&lines, "Courier", page_text, page_background);
        size = renderer.Draw(&dc, lectern::render::RenderRect{0, 0, 640, 480});
    }

    lectern::lines::CTextLineList lines;
    lectern::render::CMarkupRenderer renderer;
    CRecordingDeviceContext dc;
    lectern::render::PageExtent size;
};

// The fixture's face with a slot's height and weight: Normal -12/400, Bold -12/700, H1 -32/700, H2
// -24/700.
inline lectern::render::FontSpec Font(int height, int weight) {
    return {"Courier", height, weight};
}
inline const lectern::render::FontSpec normal_font = Font(-12, 400);
inline const lectern::render::FontSpec bold_font = Font(-12, 700);
inline const lectern::render::FontSpec h1_font = Font(-32, 700);
inline const lectern::render::FontSpec h2_font = Font(-24, 700);
