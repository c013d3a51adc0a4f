#pragma once

#include <QMainWindow>

class QAction;

namespace lectern::app {
class CLecternApp;
}

namespace lectern::qt {

// The viewer's main window: the page of the document, the menu (unless the options drop it),
// Ctrl+N and Ctrl+O with or without the menu, and the title "name - Lectern".
// Menu flag, window rectangle and small icon are taken from the options once, here.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(app::CLecternApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

private:
    QAction* AddCommand(const QString& text, const QKeySequence& keys,
                        void (CMainFrame::*handler)());
    void CreateMenus();
    void PlaceWindow();
    void ShowDocumentTitle();

    void OnFileNew();
    void OnFileOpen();
    void OnAppAbout();
    void OnAppExit();

    app::CLecternApp& app_;
    QAction* openAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    int observerId_ = 0;
};

} // namespace lectern::qt
