/*
 * Maps a desktop key stroke to the character the key-press handlers see, using a Ctrl table, a
 * plain table, or nothing for Alt alone.
 */
#include "key_stroke.h"

#include "code_page.h"
#include "events.h"

namespace form {

namespace {

constexpr char escape_character = '\x1B';
constexpr char delete_character = '\x7F';

std::optional<char> CharacterWithControl(std::uint16_t virtual_key) {
    // Ctrl+C, for instance, gives 'C' - 'A' + 1 = 3.
    if (virtual_key >= 'A' && virtual_key <= 'Z')
        return static_cast<char>(virtual_key - 'A' + 1);
    switch (virtual_key) {
    case vk::backspace:
        return delete_character;
    case vk::enter:
        return '\n';
    case vk::escape:
        return escape_character;
    default:
        return std::nullopt;
    }
}

std::optional<char> CharacterWithoutControl(const TKeyStroke& key) {
    switch (key.virtual_key) {
    case vk::backspace:
        // Plain Backspace and Enter give 8 and 13, where with Ctrl they give 127 and 10.
        return backspace_key;
    case vk::enter:
        return '\r';
    case vk::escape:
        return escape_character;
    default:
        break;
    }
    // Other control characters from the layout make nothing, and a character the code page lacks
    // becomes outside_code_page_key.
    if (key.typed < 0x20 || key.typed == 0x7F)
        return std::nullopt;
    return code_page::ByteOf(key.typed).value_or(outside_code_page_key);
}

} // namespace

std::optional<char> CharacterOf(const TKeyStroke& key) {
    if (key.alt && !key.control)
        return std::nullopt;
    if (key.control && !key.alt)
        return CharacterWithControl(key.virtual_key);
    // Ctrl with Alt is how some keyboards reach their third level: it types what it shows.
    return CharacterWithoutControl(key);
}

} // namespace form
