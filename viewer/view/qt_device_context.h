#pragma once

#include "device_context.h"
#include "qt_font_cache.h"

#include <QRect>

class QPainter;

namespace lectern::view {

// The renderer's device context on a QPainter: fonts come from the view's font cache, colours
// become pens, and code page 1252 text is decoded before it is drawn.
class CQtDeviceContext : public render::IDeviceContext {
public:
    // exposed: the part of the painter's device that needs painting, in device pixels.
    CQtDeviceContext(QPainter& painter, const QRect& exposed, CQtFontCache& fonts);

    void FillRect(const render::RenderRect& rect, const render::SolidBrush& brush) override;
    void SetBkModeTransparent() override;
    void SetTextColor(common::ColorRef colour) override;
    void SelectFont(const render::FontSpec& font) override;
    void TextOut(int x, int y, std::string_view text, int fraction64) override;
    const render::FontMetrics& GetFontMetrics() override;
    render::RenderRect GetClipBox() override;

    static QColor ToQColor(common::ColorRef colour);

private:
    const CQtFontCache::Font& Selected();

    QPainter& painter_;
    QRect exposed_;
    CQtFontCache& fonts_;
    const CQtFontCache::Font* selected_ = nullptr;
};

} // namespace lectern::view
