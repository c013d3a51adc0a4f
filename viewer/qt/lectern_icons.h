#pragma once

#include <QIcon>

namespace lectern::qt {

// The frame's icon (a window over a page of text), in 32 and 16 pixels. With a small icon
// chosen (help_page_icon or note_pad_icon) the 16-pixel image is that one; the large one stays.
QIcon FrameIcon(int smallIcon = 0);

} // namespace lectern::qt
