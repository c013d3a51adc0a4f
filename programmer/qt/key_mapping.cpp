/*
 * Translates a Qt key event into the key stroke the form's key handlers take: a key code, the Ctrl
 * and Alt states, and the typed character. Digits and letters keep Qt's code, and F-keys count up
 * from 0x70. Other known keys are looked up in a small table, and anything else maps to 0.
 */
#include "key_mapping.h"

#include <array>
#include <utility>

namespace qt_skin {

namespace {

// The desktop-neutral key code the key handlers expect (0 for keys they do not know).
std::uint16_t VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<std::uint16_t>(key); // same codes as ASCII digits and capitals
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(0x70 + key - Qt::Key_F1);
    static constexpr std::array<std::pair<int, std::uint16_t>, 21> codes{{
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},    {Qt::Key_Return, 0x0D},
        {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10},  {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},       {Qt::Key_Pause, 0x13},  {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},   {Qt::Key_Left, 0x25},
        {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},  {Qt::Key_Down, 0x28},
        {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E}, {Qt::Key_Menu, 0x5D},
    }};
    // A key absent from the table, Caps Lock for one, falls through to 0.
    for (auto [qt_key, code] : codes)
        if (qt_key == key)
            return code;
    return 0;
}

} // namespace

form::TKeyStroke KeyStrokeOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const QList<uint> typed = event.text().toUcs4();
    // Meta counts as Alt. The character is kept only when the event's text is exactly one code
    // point; otherwise it is 0.
    return {VirtualKeyCode(event), modifiers.testFlag(Qt::ControlModifier),
            (modifiers & (Qt::AltModifier | Qt::MetaModifier)) != 0,
            typed.size() == 1 ? typed.front() : 0};
}

bool IsFocusNavigationKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace qt_skin
