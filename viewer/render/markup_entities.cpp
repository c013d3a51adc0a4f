#include "markup_renderer.h"

#include <array>
#include <string_view>

namespace {

struct Entity {
    std::string_view name;
    char character;
};

// Searched in this order; the results are code page 1252 bytes.
constexpr std::array<Entity, 9> kEntities = {{
    {"&Auml;", '\xC4'},
    {"&auml;", '\xE4'},
    {"&Ouml;", '\xD6'},
    {"&ouml;", '\xF6'},
    {"&Uuml;", '\xDC'},
    {"&uuml;", '\xFC'},
    {"&szlig;", '\xDF'},
    {"&lt;", '<'},
    {"&gt;", '>'},
}};

constexpr int kMaxReplacementsPerRun = 257;

// Replaces the first occurrence of the first entity (in table order) found in text.
bool ReplaceFirstEntity(std::string& text) {
    for (const Entity& entity : kEntities) {
        const auto at = text.find(entity.name);
        if (at != std::string::npos) {
            text.replace(at, entity.name.size(), 1, entity.character);
            return true;
        }
    }
    return false;
}

} // namespace

void CMarkupRenderer::ReplaceEntities(std::string& text) const {
    if (!m_bMarkup)
        return;
    int replaced = 0;
    while (replaced < kMaxReplacementsPerRun && ReplaceFirstEntity(text))
        ++replaced;
}
