#pragma once

#include "application.h"
#include "transfer_input_drop.h"

#include <QStringList>

namespace qt_skin {

// The desktop services of the settings window, shown with Qt: the beep, the message box,
// the exception box, the file dialogs and the hold on the user's input during a transfer.
class QtUiServices : public form::UiServices {
public:
    void Beep() override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowException(const std::string& message, const std::string& caption) override;
    std::optional<std::string> ExecuteFileDialog(const form::TFileDialog& dialog) override;
    void TransferBegins() override { input_drop_.Begin(); }
    void TransferEnds() override { input_drop_.End(); }

private:
    TransferInputDrop input_drop_;
};

// Qt name filters from "description|pattern|description|pattern...".
QStringList NameFilters(const std::string& filter);

} // namespace qt_skin
