/*
 * Replaces character entities in a run, capping how many. The constructor counts each entity's
 * occurrences and stores where replacement stops as a cutoff; ForEachFrom walks the source using
 * that cutoff, and Drawn gathers the bytes it yields for one stretch.
 */
#include "markup_entities.h"

#include <array>

namespace lectern::render {

namespace {

struct Entity {
    std::string_view name;
    char character;
};

// Searched in this order; the results are code page 1252 bytes.
constexpr std::array<Entity, 9> entities = {{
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

// Cap on replaced entities, counted in table order, so earlier entities use it up first.
constexpr int max_replacements_per_run = 257;

} // namespace

// entity must lie from 0 to 8.
std::string_view entity_table::Name(int entity) {
    return entities[static_cast<std::size_t>(entity)].name;
}

char entity_table::Character(int entity) {
    return entities[static_cast<std::size_t>(entity)].character;
}

int EntityRun::EntityAt(std::size_t pos) const {
    // No name begins with another, so at most one matches.
    const std::string_view rest = source_.substr(pos);
    for (std::size_t i = 0; i < entities.size(); ++i)
        if (rest.starts_with(entities[i].name))
            return static_cast<int>(i);
    return -1;
}

// The default cutoff of -1 replaces nothing, and the cutoff past the table's end, which a run
// under the cap gets, replaces everything.
bool EntityRun::Replaced(int entity, std::size_t pos) const {
    return entity < cutoff_.entity || (entity == cutoff_.entity && pos <= cutoff_.pos);
}

EntityRun::EntityRun(std::string_view source, bool markup) : source_(source) {
    if (!markup)
        return;
    std::array<std::size_t, entities.size()> counts{};
    for (std::size_t amp = source_.find('&'); amp != std::string_view::npos;
         amp = source_.find('&', amp + 1))
        if (const int entity = EntityAt(amp); entity >= 0)
            ++counts[static_cast<std::size_t>(entity)];

    std::size_t before = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (before + counts[i] < max_replacements_per_run) {
            before += counts[i];
            continue;
        }
        // The cap falls within this entity's occurrences: find the last one replaced.
        std::size_t left = max_replacements_per_run - before;
        std::size_t at = source_.find(entities[i].name);
        while (--left > 0)
            at = source_.find(entities[i].name, at + 1);
        cutoff_ = {static_cast<int>(i), at};
        return;
    }
    cutoff_ = {static_cast<int>(entities.size()), 0};
}

std::string EntityRun::Drawn(std::size_t from, std::size_t to) const {
    std::string drawn;
    // Each drawn byte takes at least one source byte, so to - from is enough room.
    drawn.reserve(to - from);
    ForEachFrom(from, [&](std::size_t pos, std::size_t, char byte) {
        if (pos >= to)
            return false;
        drawn += byte;
        return true;
    });
    return drawn;
}

} // namespace lectern::render
