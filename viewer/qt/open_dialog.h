#pragma once

#include <QFileDialog>

namespace lectern::qt {

// The file-open dialog: "Open", one filter offering every file, existing files only.
// The caller runs it and owns it.
QFileDialog* MakeOpenDialog(QWidget* parent);

} // namespace lectern::qt
