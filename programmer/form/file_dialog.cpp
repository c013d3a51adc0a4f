/*
 * Runs the desktop's file dialog and stores the path in FileName only when one comes back.
 */
#include "file_dialog.h"

#include "application.h"

namespace form {

bool TFileDialog::Execute() {
    std::optional<std::string> chosen = Application().Ui().ExecuteFileDialog(*this);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

} // namespace form
