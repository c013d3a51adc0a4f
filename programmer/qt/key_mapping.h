#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <optional>

// What a key means to the window's key handlers.
struct TypedKey {
    // The character the key types, as the fields hold it (Latin-1), if it types one.
    std::optional<char> character;
    // It types a character that no field can hold: swallowed.
    bool unrepresentable = false;
};

TypedKey ClassifyTypedKey(const QKeyEvent& event);

// The desktop-neutral key code the key handlers expect (0 for keys they do not know).
std::uint16_t VirtualKeyCode(const QKeyEvent& event);

// Tab and Backtab move the focus between fields and never reach a field's key handlers.
bool IsFocusNavigationKey(const QKeyEvent& event);
