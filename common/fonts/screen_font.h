#pragma once

#include <QFont>
#include <string>

namespace screen_fonts {

// A font as the programs name it, for the screen. The faces they were drawn with elsewhere
// ("Courier", "Courier New", "MS Sans Serif", "Arial", "Times New Roman", in any letter case)
// become the metric-compatible Liberation faces, so text keeps its width; any other face is left
// to the system's font matching. A negative height is the character height in pixels, a positive
// one the height of the whole cell.
QFont ScreenFont(const std::string& face, int height, bool bold);

} // namespace screen_fonts
