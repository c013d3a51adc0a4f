#pragma once

#include <QFileDialog>

// The file-open dialog: "Open", one filter offering every file, existing files only.
// The caller runs it and owns it.
QFileDialog* MakeOpenDialog(QWidget* parent);
