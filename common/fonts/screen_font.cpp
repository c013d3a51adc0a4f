/*
 * Builds a QFont from a face name, a height and a weight. A face that matches the table in any
 * letter case gets its three replacement families in order and a style hint. It is fixed pitch
 * only for the typewriter kind. Any other face is asked for by its own name. In both cases the
 * height becomes a pixel size.
 */
#include "screen_font.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

namespace screen_fonts {

namespace {

struct FaceMapping {
    std::string_view face;
    // Metric-compatible faces first, then a common face of the same kind.
    std::array<const char*, 3> families;
    QFont::StyleHint hint;
};

constexpr std::array<FaceMapping, 5> mappings = {{
    {"Courier", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}, QFont::TypeWriter},
    {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}, QFont::TypeWriter},
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}, QFont::SansSerif},
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}, QFont::SansSerif},
    {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}, QFont::Serif},
}};

bool SameFace(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        // Only ASCII capitals are folded, by adding the 32 that separates them from the lowercase
        // letters.
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    };
    // The four-iterator std::equal is false when the lengths differ, so Arial Black never matches
    // Arial.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

const FaceMapping* MappingOf(const std::string& face) {
    const auto found = std::find_if(mappings.begin(), mappings.end(),
                                    [&](const FaceMapping& m) { return SameFace(m.face, face); });
    return found == mappings.end() ? nullptr : &*found;
}

} // namespace

QFont ScreenFont(const std::string& face, int height, bool bold) {
    QFont font;
    if (const FaceMapping* mapping = MappingOf(face)) {
        QStringList families;
        for (const char* family : mapping->families)
            families << family;
        font.setFamilies(families);
        // Lets the system pick its own face of the kind when none of the three is installed.
        font.setStyleHint(mapping->hint);
        font.setFixedPitch(mapping->hint == QFont::TypeWriter);
    } else {
        font.setFamilies({QString::fromStdString(face)});
    }
    // A cell height of 15 gives 15 * 4 / 5 = 12 pixels; a height of 1 or 0 gives 0, which is
    // raised to 1.
    font.setPixelSize(std::max(1, height < 0 ? -height : height * 4 / 5));
    font.setBold(bold);
    return font;
}

} // namespace screen_fonts
