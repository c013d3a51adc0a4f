/*
 * Builds the frame icon from resource images named by icon id and pixel size.
 */
#include "lectern_icons.h"

#include "lectern_options.h"

#include <QPixmap>
#include <QString>

namespace lectern::qt {

namespace {

QPixmap IconImage(int id, int size) {
    return QPixmap(QStringLiteral(":/icons/icon%1_%2.png").arg(id).arg(size));
}

} // namespace

QIcon FrameIcon(int smallIcon) {
    QIcon icon;
    icon.addPixmap(IconImage(app::frame_icon, 32));
    // A zero or negative id keeps the frame's own 16-pixel image.
    icon.addPixmap(IconImage(smallIcon > 0 ? smallIcon : app::frame_icon, 16));
    return icon;
}

} // namespace lectern::qt
