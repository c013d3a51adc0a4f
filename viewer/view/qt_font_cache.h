#pragma once

#include "device_context.h"

#include <QFont>
#include <deque>

namespace lectern::view {

// The fonts a view draws with, kept from paint to paint: each as a QFont, with the ascent that
// places its text and the advances of the 256 code-page bytes that measure it.
class CQtFontCache {
public:
    struct Font {
        render::FontSpec request;
        QFont font;
        int ascent = 0;
        render::FontMetrics metrics;
    };

    // The font asked for, made on first use; an empty request is the application's font.
    // References stay valid as long as the cache.
    const Font& Get(const render::FontSpec& request);

    static QFont ToQFont(const render::FontSpec& request);

private:
    std::deque<Font> fonts_;
};

} // namespace lectern::view
