/*
 * Sets up the main window from the app's options: the document view in the middle, commands held
 * as window actions, optional menus, placement, and a title that follows the document. An opened
 * observer, added in the constructor and removed in the destructor, keeps the title current, so
 * the document never calls back into a destroyed frame. File commands are passed to the app, which
 * does the opening.
 */
#include "main_frame.h"

#include "about_dlg.h"
#include "lectern_app.h"
#include "lectern_icons.h"
#include "lectern_view.h"
#include "local_text.h"
#include "open_dialog.h"

#include <QAction>
#include <QMenuBar>
#include <memory>

namespace lectern::qt {

namespace {

// Where the system puts a frame that the options do not place: its own default size.
constexpr int default_width = 640;
constexpr int default_height = 480;

} // namespace

CMainFrame::CMainFrame(app::CLecternApp& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("MainFrame");
    setWindowIcon(FrameIcon(app_.Options().m_nSmallIcon));
    // The view is parented to the frame and is deleted with it.
    setCentralWidget(new view::CLecternView(app_.Document(), app_.Options(), this));

    // Commands live on the frame so their keys work with or without the menu.
    openAction_ =
        AddCommand("&Open...\tCtrl+O", QKeySequence(Qt::CTRL | Qt::Key_O), &CMainFrame::OnFileOpen);
    // New is kept only as a shortcut; no menu entry shows it, so its action is not stored.
    AddCommand("New", QKeySequence(Qt::CTRL | Qt::Key_N), &CMainFrame::OnFileNew);
    exitAction_ = AddCommand("E&xit", {}, &CMainFrame::OnAppExit);
    aboutAction_ = AddCommand("&About Lectern...", {}, &CMainFrame::OnAppAbout);
    // The actions must exist before CreateMenus adds them to menus.
    if (app_.Options().m_bShowMenu)
        CreateMenus();

    PlaceWindow();
    ShowDocumentTitle();
    // The title is set once here and then again on each document opened later.
    observerId_ = app_.Document().AddOpenedObserver([this] { ShowDocumentTitle(); });
}

CMainFrame::~CMainFrame() {
    app_.Document().RemoveOpenedObserver(observerId_);
}

QAction* CMainFrame::AddCommand(const QString& text, const QKeySequence& keys,
                                void (CMainFrame::*handler)()) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    // The shortcut fires while any widget of this window has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
}

void CMainFrame::CreateMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction(openAction_);
    file->addSeparator();
    file->addAction(exitAction_);
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction(aboutAction_);
}

// The options' rectangle counts only when it is more than 50 pixels each way.
void CMainFrame::PlaceWindow() {
    const app::WindowRect& rect = app_.Options().m_rectWindow;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // A rectangle from (10,10) to (50,200) is 40 wide, so it is ignored and the frame gets 640 by
    // 480.
    if (width > 50 && height > 50) {
        move(rect.left, rect.top);
        resize(width, height);
    } else {
        resize(default_width, default_height);
    }
}

void CMainFrame::ShowDocumentTitle() {
    setWindowTitle(FromLocalBytes(app_.Document().GetTitle()) + " - Lectern");
}

void CMainFrame::OnFileNew() {
    app_.OnFileNew();
}

void CMainFrame::OnFileOpen() {
    // MakeOpenDialog leaves ownership to the caller; the unique_ptr deletes the dialog on return.
    const std::unique_ptr<QFileDialog> dialog(MakeOpenDialog(this));
    // On cancel or an empty selection nothing is opened.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // The chosen name goes back to the system's bytes, the form the model keeps file names in.
    app_.OpenDocumentFile(ToLocalBytes(dialog->selectedFiles().constFirst()));
}

// Nothing is ever modified, so nothing is asked.
void CMainFrame::OnAppExit() {
    close();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

} // namespace lectern::qt
