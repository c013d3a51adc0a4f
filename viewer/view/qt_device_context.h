#pragma once

#include "device_context.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <deque>

class QPainter;

// The renderer's device context on a QPainter: fonts become QFonts in pixel sizes, colours
// pens, and code page 1252 text is decoded before it is drawn or measured.
class CQtDeviceContext : public IDeviceContext {
public:
    // exposed: the part of the painter's device that needs painting, in device pixels.
    CQtDeviceContext(QPainter& painter, const QRect& exposed);

    void FillRect(const RenderRect& rect, const SolidBrush& brush) override;
    void SetBkModeTransparent() override;
    void SetTextColor(ColorRef colour) override;
    void SelectFont(const FontSpec& font) override;
    void TextOut(int x, int y, const std::string& text) override;
    RenderSize GetTextExtent(const std::string& text) override;
    RenderRect GetClipBox() override;

    static QColor ToQColor(ColorRef colour);
    static QFont ToQFont(const FontSpec& font);

private:
    struct LoadedFont {
        FontSpec spec;
        QFont font;
        QFontMetrics metrics;
    };

    const QString& Decoded(const std::string& text);

    QPainter& painter_;
    QRect exposed_;
    std::deque<LoadedFont> fonts_;
    const LoadedFont* selected_ = nullptr;
    std::string lastText_;
    QString lastDecoded_;
};
