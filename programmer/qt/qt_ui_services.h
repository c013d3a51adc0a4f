#pragma once

#include "application.h"

#include <QStringList>

namespace qt_skin {

// The desktop services of the settings window, shown with Qt: the beep, the message box,
// the exception box and the file dialogs.
class QtUiServices : public form::UiServices {
public:
    void Beep() override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowException(const std::string& message, const std::string& caption) override;
    std::optional<std::string> ExecuteFileDialog(const form::TFileDialog& dialog) override;
};

// Qt name filters from "description|pattern|description|pattern...".
QStringList NameFilters(const std::string& filter);

} // namespace qt_skin
