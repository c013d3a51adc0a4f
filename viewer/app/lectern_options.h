#pragma once

#include "colour.h"

#include <cstdint>
#include <string>

namespace lectern::app {

// Screen pixels; all four 0 when the command line gives no window.
struct WindowRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct ScreenSize {
    int width = 640;
    int height = 451;
};

// The small window icons a user can choose; 0 keeps the frame's own icon.
constexpr int frame_icon = 128;
constexpr int help_page_icon = 130;
constexpr int note_pad_icon = 131;

// The viewer's options, computed once at start-up from the command line and constant after.
// The frame takes the menu flag, the window rectangle and the small icon while it is made;
// the view takes the font face and the two page colours for every document.
struct LecternOptions {
    std::string m_strWindowTitle;
    bool m_bShowMenu = true;
    common::ColorRef m_crBackground = common::MakeColorRef(255, 255, 226);
    common::ColorRef m_crText = common::MakeColorRef(0, 0, 0);
    WindowRect m_rectWindow;
    std::string m_strFontName = "Courier";
    int m_nIconChoice = 0;
    int m_nSmallIcon = 0; // note_pad_icon, help_page_icon or 0 for none
};

} // namespace lectern::app
