#pragma once

#include <cstdint>
#include <optional>

namespace form {

// One key pressed, as the desktop reports it, in terms free of any toolkit.
struct TKeyStroke {
    std::uint16_t virtual_key = 0; // see the key codes below; 0 for a key nobody here knows
    bool control = false;
    bool alt = false;   // Alt or the system key
    char32_t typed = 0; // the character the keyboard layout makes of the key; 0 for none
};

// Key codes of the keys that make characters by themselves; the letter keys have the codes of
// the capitals 'A' to 'Z'.
namespace vk {
constexpr std::uint16_t backspace = 0x08;
constexpr std::uint16_t enter = 0x0D;
constexpr std::uint16_t escape = 0x1B;
} // namespace vk

// A typed character that the code page cannot hold still reaches the key handlers, as this
// byte: it stands for a control character, so a field that lets it pass does not type it.
constexpr char outside_code_page_key = '\x81';

// The character that a key makes for the key-press handlers, or nothing. Besides the typed
// characters these are backspace, Enter (13; 10 with Ctrl), Escape (27), Ctrl+Backspace (127)
// and the control characters of the Ctrl+letter shortcuts (Ctrl+A = 1 to Ctrl+Z = 26). Keys
// held with Alt alone belong to the menus and make none.
std::optional<char> CharacterOf(const TKeyStroke& key);

} // namespace form
