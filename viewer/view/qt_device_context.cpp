#include "qt_device_context.h"

#include "code_page.h"

#include <QPainter>

namespace lectern::view {

CQtDeviceContext::CQtDeviceContext(QPainter& painter, const QRect& exposed, CQtFontCache& fonts)
    : painter_(painter), exposed_(exposed), fonts_(fonts) {}

QColor CQtDeviceContext::ToQColor(common::ColorRef colour) {
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

void CQtDeviceContext::FillRect(const render::RenderRect& rect, const render::SolidBrush& brush) {
    painter_.fillRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
                      ToQColor(brush.colour));
}

void CQtDeviceContext::SetBkModeTransparent() {
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void CQtDeviceContext::SetTextColor(common::ColorRef colour) {
    painter_.setPen(ToQColor(colour));
}

// Until a font is selected, text is drawn in the application's font.
void CQtDeviceContext::SelectFont(const render::FontSpec& request) {
    if (request.IsEmpty())
        return;
    selected_ = &fonts_.Get(request);
    painter_.setFont(selected_->font);
}

const CQtFontCache::Font& CQtDeviceContext::Selected() {
    if (selected_ == nullptr) {
        selected_ = &fonts_.Get({});
        painter_.setFont(selected_->font);
    }
    return *selected_;
}

void CQtDeviceContext::TextOut(int x, int y, std::string_view text, int fraction64) {
    const CQtFontCache::Font& font = Selected();
    const std::u16string unicode = code_page::Decode(text);
    QString decoded = QString::fromUtf16(unicode.data(), static_cast<qsizetype>(unicode.size()));
    // Qt would move a tab on to its next 80-pixel stop; the viewer expands no tabs.
    decoded.replace(u'\t', u' ');
    // Qt draws from the base line; the point given is the top of the text cell.
    painter_.drawText(QPointF(x + fraction64 / 64.0, y + font.ascent), decoded);
}

const render::FontMetrics& CQtDeviceContext::GetFontMetrics() {
    return Selected().metrics;
}

render::RenderRect CQtDeviceContext::GetClipBox() {
    const QRect box = painter_.transform().inverted().mapRect(exposed_);
    return {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

} // namespace lectern::view
