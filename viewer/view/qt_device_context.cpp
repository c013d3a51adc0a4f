#include "qt_device_context.h"

#include "cp1252.h"
#include "screen_font.h"

#include <QPainter>
#include <algorithm>

CQtDeviceContext::CQtDeviceContext(QPainter& painter, const QRect& exposed)
    : painter_(painter), exposed_(exposed) {
    // Until a font is selected text is drawn in the painter's own font.
    fonts_.push_back(
        {FontSpec{}, painter_.font(), QFontMetrics(painter_.font(), painter_.device())});
    selected_ = &fonts_.front();
}

QColor CQtDeviceContext::ToQColor(ColorRef colour) {
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

QFont CQtDeviceContext::ToQFont(const FontSpec& spec) {
    QFont font = ScreenFont(spec.face, spec.height, false);
    font.setWeight(static_cast<QFont::Weight>(spec.weight));
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void CQtDeviceContext::FillRect(const RenderRect& rect, const SolidBrush& brush) {
    painter_.fillRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
                      ToQColor(brush.colour));
}

void CQtDeviceContext::SetBkModeTransparent() {
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void CQtDeviceContext::SetTextColor(ColorRef colour) {
    painter_.setPen(ToQColor(colour));
}

void CQtDeviceContext::SelectFont(const FontSpec& spec) {
    if (spec.IsEmpty())
        return;
    auto loaded = std::find_if(fonts_.begin(), fonts_.end(),
                               [&spec](const LoadedFont& f) { return f.spec == spec; });
    if (loaded == fonts_.end()) {
        const QFont font = ToQFont(spec);
        fonts_.push_back({spec, font, QFontMetrics(font, painter_.device())});
        loaded = std::prev(fonts_.end());
    }
    selected_ = &*loaded;
    painter_.setFont(selected_->font);
}

void CQtDeviceContext::TextOut(int x, int y, const std::string& text) {
    // Qt draws from the base line; the point given is the top of the text cell.
    painter_.drawText(QPoint(x, y + selected_->metrics.ascent()), Decoded(text));
}

RenderSize CQtDeviceContext::GetTextExtent(const std::string& text) {
    return {selected_->metrics.horizontalAdvance(Decoded(text)), selected_->metrics.height()};
}

RenderRect CQtDeviceContext::GetClipBox() {
    const QRect box = painter_.transform().inverted().mapRect(exposed_);
    return {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
}

// A run is measured right after it is drawn; decoding it once serves both.
const QString& CQtDeviceContext::Decoded(const std::string& text) {
    if (text != lastText_ || lastDecoded_.isNull()) {
        const std::u16string unicode = DecodeCp1252(text);
        lastDecoded_ = QString::fromUtf16(unicode.data(), static_cast<qsizetype>(unicode.size()));
        // Qt would move a tab on to its next 80-pixel stop; the viewer expands no tabs, so a
        // tab takes one blank's width like any other character.
        lastDecoded_.replace(u'\t', u' ');
        lastText_ = text;
    }
    return lastDecoded_;
}
