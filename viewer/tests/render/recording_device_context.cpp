/*
 * Gives the recording context fixed metrics that a test can work out by hand, and logs fills and
 * text runs in place of drawing them.
 */
#include "recording_device_context.h"

#include <cstdlib>

using namespace lectern::render;

int CRecordingDeviceContext::CharWidth(const FontSpec& font) {
    // Heights are negative, hence abs: -12 gives 6 pixels, 7 in bold (weight 700 or more).
    return std::abs(font.height) / 2 + (font.weight >= 700 ? 1 : 0);
}

int CRecordingDeviceContext::TextHeight(const FontSpec& font) {
    return std::abs(font.height) + 3;
}

void CRecordingDeviceContext::FillRect(const RenderRect& rect, const SolidBrush& brush) {
    fills.push_back({rect, brush.colour});
}

void CRecordingDeviceContext::TextOut(int x, int y, std::string_view text, int fraction64) {
    runs.push_back({x, y, std::string(text), selectedFont, textColour, fraction64});
}

const FontMetrics& CRecordingDeviceContext::GetFontMetrics() {
    ++measurements;
    // Every byte gets the same advance, in 1/64 pixels, from the font selected at the time of the
    // call.
    metrics.advance64.fill(CharWidth(selectedFont) * 64);
    metrics.height = TextHeight(selectedFont);
    return metrics;
}
