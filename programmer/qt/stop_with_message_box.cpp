/*
 * Shows the message in a parentless error box, then, once the box is closed, ends through the
 * wrapped exit.
 */
#include "stop_with_message_box.h"

#include "application.h"

#include <QMessageBox>

namespace qt_skin {

void StopWithMessageBox::End(const std::string& message) {
    QMessageBox::critical(nullptr, QString::fromStdString(form::Application().Title),
                          QString::fromStdString(message));
    exit_.End(message);
}

} // namespace qt_skin
