#include "transfer_input_drop.h"

#include <QApplication>
#include <QEvent>

namespace qt_skin {

void TransferInputDrop::Begin() {
    qApp->installEventFilter(this);
}

void TransferInputDrop::End() {
    // Input the window system queued meanwhile reaches the application in the first pass;
    // events it gives rise to, such as a shortcut, in the second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
}

bool TransferInputDrop::eventFilter(QObject*, QEvent* event) {
    const bool user_input = event->isInputEvent() || event->type() == QEvent::Shortcut;
    return user_input && !QApplication::activeModalWidget();
}

} // namespace qt_skin
