#include "stop_with_message_box.h"

#include "application.h"

#include <QMessageBox>

void StopWithMessageBox::End(const std::string& message) {
    QMessageBox::critical(nullptr, QString::fromStdString(form::Application().Title),
                          QString::fromStdString(message));
    platform::ExitWithMessage().End(message);
}
