#include "qt_font_cache.h"

#include "code_page.h"
#include "screen_font.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

namespace lectern::view {

namespace {

// A tab takes one blank's width like any other character: the viewer expands no tabs.
QChar DrawnCharacter(unsigned char byte) {
    const char text = byte == '\t' ? ' ' : static_cast<char>(byte);
    return QChar(code_page::Decode(std::string_view(&text, 1)).front());
}

render::FontMetrics MeasureFont(const QFont& font) {
    const QFontMetricsF metrics(font);
    render::FontMetrics measured;
    for (int byte = 0; byte < 256; ++byte) {
        // Measured as a text, not as a lone character: in a text Qt gives control characters
        // no width.
        const qreal advance =
            metrics.horizontalAdvance(QString(DrawnCharacter(static_cast<unsigned char>(byte))));
        measured.advance64[static_cast<std::size_t>(byte)] =
            static_cast<std::int32_t>(std::lround(advance * 64));
    }
    measured.height = QFontMetrics(font).height();
    return measured;
}

} // namespace

QFont CQtFontCache::ToQFont(const render::FontSpec& request) {
    QFont font = screen_fonts::ScreenFont(request.face, request.height, false);
    font.setWeight(static_cast<QFont::Weight>(request.weight));
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const CQtFontCache::Font& CQtFontCache::Get(const render::FontSpec& request) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [&](const Font& f) { return f.request == request; });
    if (found != fonts_.end())
        return *found;
    const QFont font = request.IsEmpty() ? QFont() : ToQFont(request);
    fonts_.push_back({request, font, QFontMetrics(font).ascent(), MeasureFont(font)});
    return fonts_.back();
}

} // namespace lectern::view
