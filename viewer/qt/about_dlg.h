#pragma once

#include <QDialog>

namespace lectern::qt {

// "About Lectern": the program's icon, name, version and date, and OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace lectern::qt
