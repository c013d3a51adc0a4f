#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lectern::render {

// Where a run's replacements stop: every entity that comes before cutoffEntity in the table is
// replaced, cutoffEntity itself up to and including its occurrence at cutoffPos, later ones not.
struct EntityCutoff {
    int entity = -1; // -1: nothing is replaced
    std::size_t pos = 0;
};

// A run of text as the markup mode draws it: the nine character entities replaced by their
// characters, at most 257 of them. The entities are replaced in the order of their table, each
// from left to right; since a replaced character can neither form nor break another entity,
// that gives the same text as replacing the first entity found in table order again and again.
// Finding which are replaced takes one pass over the run, and at most a second.
class EntityRun {
public:
    // With markup false nothing is replaced.
    EntityRun(std::string_view source, bool markup);
    EntityRun(std::string_view source, EntityCutoff cutoff) : source_(source), cutoff_(cutoff) {}

    std::string_view Source() const { return source_; }
    EntityCutoff Cutoff() const { return cutoff_; }

    // Calls visit(sourcePos, sourceLength, drawnByte) for each drawn character from the source
    // position from on, which begins a character, until visit returns false or the run ends.
    template <class Visit> void ForEachFrom(std::size_t from, Visit&& visit) const;
    // The drawn text of the source from one character's beginning to another's.
    std::string Drawn(std::size_t from, std::size_t to) const;

private:
    // The entity whose name begins at pos, or -1.
    int EntityAt(std::size_t pos) const;
    bool Replaced(int entity, std::size_t pos) const;

    std::string_view source_;
    EntityCutoff cutoff_;
};

namespace entity_table {
// The entities' names and their code page 1252 characters, in the order they are searched.
std::string_view Name(int entity);
char Character(int entity);
} // namespace entity_table

template <class Visit> void EntityRun::ForEachFrom(std::size_t from, Visit&& visit) const {
    const std::size_t size = source_.size();
    std::size_t pos = from;
    while (pos < size) {
        const std::size_t amp = cutoff_.entity < 0 ? size : std::min(source_.find('&', pos), size);
        for (; pos < amp; ++pos)
            if (!visit(pos, std::size_t{1}, source_[pos]))
                return;
        if (pos >= size)
            return;
        const int entity = EntityAt(pos);
        if (entity >= 0 && Replaced(entity, pos)) {
            const std::size_t length = entity_table::Name(entity).size();
            if (!visit(pos, length, entity_table::Character(entity)))
                return;
            pos += length;
        } else {
            if (!visit(pos, std::size_t{1}, '&'))
                return;
            ++pos;
        }
    }
}

} // namespace lectern::render
