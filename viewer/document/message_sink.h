#pragma once

#include <functional>
#include <string>

namespace lectern::document {

// Where the viewer's messages go: the window shows each in a box captioned "Lectern" with the
// exclamation icon and one OK button, then the work goes on.
using MessageSink = std::function<void(const std::string& text)>;

} // namespace lectern::document
