/*
 * Carries out the app's shell calls on Qt. It owns the single main frame, which CreateMainFrame
 * must make before the title or show calls use it. It also offers a warning message box and a
 * query for the primary screen's size.
 */
#include "qt_shell.h"

#include "local_text.h"
#include "main_frame.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace lectern::qt {

CQtLecternShell::CQtLecternShell() = default;
CQtLecternShell::~CQtLecternShell() = default;

void CQtLecternShell::CreateMainFrame(app::CLecternApp& app) {
    frame_ = std::make_unique<CMainFrame>(app);
}

void CQtLecternShell::SetMainWindowTitle(const std::string& title) {
    frame_->setWindowTitle(FromLocalBytes(title));
}

void CQtLecternShell::ShowMainWindow() {
    frame_->show();
}

void ShowLecternMessage(const std::string& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, "Lectern", FromLocalBytes(text), QMessageBox::Ok, parent);
    // Plain text, so message text is never read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

app::ScreenSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the app gets a default-constructed size.
    if (screen == nullptr)
        return {};
    const QSize size = screen->geometry().size();
    return {size.width(), size.height() - 29};
}

} // namespace lectern::qt
