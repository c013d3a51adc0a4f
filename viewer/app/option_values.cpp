// The option texts of the command line turned into colours, the window rectangle and the font.
#include "ascii_case.h"
#include "lectern_app.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace lectern::app {

namespace {

// The text's leading decimal number: blanks skipped, an optional sign, then digits; 0 when
// there are none. Numbers beyond the int range stay at its ends.
int DecimalValue(const std::string& text) {
    return static_cast<int>(
        std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

// The text before the first comma, which must have something before it; the text is left
// with what follows the comma.
bool TakeListItem(std::string& text, std::string& item) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0)
        return false;
    item = text.substr(0, comma);
    text.erase(0, comma + 1);
    return true;
}

} // namespace

// "r,g,b"; a component that is missing keeps its default, and a text with no comma after a
// number keeps all three.
common::ColorRef CLecternApp::ParseRgb(int red, int green, int blue, std::string text) {
    std::string item;
    if (text.empty() || !TakeListItem(text, item))
        return common::MakeColorRef(red, green, blue);
    red = DecimalValue(item);
    if (text.empty() || !TakeListItem(text, item))
        return common::MakeColorRef(red, green, blue);
    green = DecimalValue(item);
    if (!text.empty())
        blue = DecimalValue(text);
    return common::MakeColorRef(red, green, blue);
}

// Without a further comma the whole text is the item and stays, so later calls repeat it.
int CLecternApp::NextListInt(std::string& text) {
    if (text.empty())
        return 0;
    std::string item;
    if (TakeListItem(text, item))
        return DecimalValue(item);
    return DecimalValue(text);
}

// "x,y,w,h" fitted to the screen: a negative position goes flush right or bottom, a negative
// or too large size becomes the whole screen, and a window that would stick out is moved back.
void CLecternApp::ParseWindowRect(WindowRect& rect, std::string text, ScreenSize screen) {
    rect = {};
    if (text.empty())
        return;
    const std::int64_t W = screen.width;
    const std::int64_t H = screen.height;
    std::int64_t x = NextListInt(text);
    std::int64_t y = NextListInt(text);
    std::int64_t w = NextListInt(text);
    std::int64_t h = NextListInt(text);
    if (x < 0)
        x = W + 1;
    if (y < 0)
        y = H + 1;
    if (w < 0)
        w = W;
    if (h < 0)
        h = H;
    w = std::min(w, W);
    h = std::min(h, H);
    if (x + w > W)
        x = W - w;
    if (y + h > H)
        y = H - h;
    rect = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
            static_cast<std::int32_t>(x + w), static_cast<std::int32_t>(y + h)};
}

std::string CLecternApp::FontFace(const std::string& requested) {
    const std::string upper = common::ToUpperAscii(requested);
    for (const char* face : {"COURIER", "ARIAL", "VERDANA"})
        if (upper.find(face) != std::string::npos)
            return requested;
    return "Courier";
}

} // namespace lectern::app
