#pragma once

#include <functional>
#include <string>

namespace platform {

// Where the programmer's libraries tell the user what the window does not show: why a port
// cannot be had or failed, why the program ends. The program's entry decides where the text
// goes and puts the program's name before it.
using Report = std::function<void(const std::string& text)>;

} // namespace platform
