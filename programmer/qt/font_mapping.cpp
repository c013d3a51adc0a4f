#include "font_mapping.h"

#include <QStringList>

namespace {

bool IsFixedPitch(const std::string& name) {
    return name == "Courier" || name == "Courier New";
}

} // namespace

QFont ToQFont(const form::TFont& font) {
    QFont result;
    // Metric-compatible faces first; the style hint lets fontconfig pick its generic face
    // when none of them is installed.
    if (IsFixedPitch(font.Name)) {
        result.setFamilies({"Liberation Mono", "Cousine", "DejaVu Sans Mono"});
        result.setStyleHint(QFont::TypeWriter);
        result.setFixedPitch(true);
    } else {
        result.setFamilies(
            {QString::fromStdString(font.Name), "Liberation Sans", "Arimo", "DejaVu Sans"});
        result.setStyleHint(QFont::SansSerif);
    }
    // A negative height is the character height in pixels; a positive one the cell height.
    result.setPixelSize(font.Height < 0 ? -font.Height : font.Height * 4 / 5);
    result.setBold(font.Bold);
    return result;
}
