#pragma once

#include <cstdint>
#include <functional>

namespace form {

// Handlers ignore their sender, so a handler is bound as a plain callable and may also be
// called directly by code.
using TNotifyEvent = std::function<void()>;
// The typed character, by reference: set it to '\0' to discard it, or to another to replace it.
using TKeyPressEvent = std::function<void(char& key)>;
// The virtual key code, by reference: set it to 0 to discard the key.
using TKeyEvent = std::function<void(std::uint16_t& key)>;

constexpr char backspace_key = '\b';

} // namespace form
