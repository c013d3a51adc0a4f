/*
 * A device context for tests that records fills and text output instead of drawing. Font sizes
 * come from simple formulas so that tests can work out expected positions.
 */
#include "recording_device_context.h"

#include <cstdlib>

int CRecordingDeviceContext::CharWidth(const FontSpec& font) {
    // A height of -16 at weight 700 gives 8 + 1 = 9 pixels per character.
    return std::abs(font.height) / 2 + (font.weight >= 700 ? 1 : 0);
}

int CRecordingDeviceContext::TextHeight(const FontSpec& font) {
    return std::abs(font.height) + 3;
}

void CRecordingDeviceContext::FillRect(const RenderRect& rect, const SolidBrush& brush) {
    fills.push_back({rect, brush.colour});
}

void CRecordingDeviceContext::TextOut(int x, int y, const std::string& text) {
    runs.push_back({x, y, text, selectedFont, textColour});
}

RenderSize CRecordingDeviceContext::GetTextExtent(const std::string& text) {
    ++measurements;
    return {static_cast<int>(text.size()) * CharWidth(selectedFont), TextHeight(selectedFont)};
}
