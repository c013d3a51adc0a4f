#include "open_dialog.h"

namespace lectern::qt {

QFileDialog* MakeOpenDialog(QWidget* parent) {
    auto* dialog = new QFileDialog(parent, "Open");
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Files here often have no extension, which "*.*" would hide: the filter shows its
    // usual name and matches "*". The dialog strips only the last pattern list from the name,
    // so it must be Qt's own dialog.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter("All Files (*.*) (*)");
    return dialog;
}

} // namespace lectern::qt
