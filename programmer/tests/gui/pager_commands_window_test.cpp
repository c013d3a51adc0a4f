// The transfer and file commands in the real window, with Qt's own dialogs and boxes.
#include "build_image.h"
#include "file_bytes.h"
#include "main_window_fixture.h"
#include "qt_ui_services.h"
#include "state_window.h"
#include "temp_folder.h"

#include <QFileDialog>
#include <QMessageBox>

using namespace qt_skin;

using namespace model;

namespace {

// The desktop's own dialogs and boxes, for one test.
class WithQtServices {
public:
    // Puts Qt's real dialogs and boxes behind the model for as long as the object lives.
    WithQtServices() { form::Application().SetServices(&services_); }
    // Resets the services before services_ is destroyed, so that later tests do not reach a
    // destroyed object.
    ~WithQtServices() { form::Application().SetServices(nullptr); }

private:
    QtUiServices services_;
};

class CommandsWindow : public MainWindowTest {
protected:
    // Triggers the item's QAction, as a click on the menu entry would.
    void Choose(const form::TMenuItem& item) { window->ActionFor(item)->trigger(); }
};

TEST_F(CommandsWindow, FileSaveThroughTheDialogWritesTheImage) {
    WithQtServices desktop;
    TempFolder folder;
    const QString path = QString::fromStdString(folder.File("from the dialog.eep"));
    // Armed before Choose, because the dialog runs modally inside Choose; the timer finds the
    // dialog, picks the path and accepts it.
    AnswerWhenShown<QFileDialog>([path](QFileDialog& dialog) {
        dialog.selectFile(path);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    Choose(page->Save1);
    EXPECT_EQ(FileBytes(path.toStdString()).size(), 256u);
    EXPECT_EQ(page->Memo1.Lines().back(), "File saved.OK !");
}

TEST_F(CommandsWindow, WriteWithoutACableShowsTheLinkErrorBox) {
    WithQtServices desktop;
    // Holds the cable status fixed, so that the pager never answers and the Write ends in the link
    // error box.
    rig.cable.HoldStatus(0xFF);
    QString shown;
    AnswerWhenShown<QMessageBox>([&shown](QMessageBox& box) {
        shown = box.text();
        box.accept();
    });
    Choose(page->WritetoPager1);
    EXPECT_EQ(shown, "Link error, please check Connection");
}

TEST_F(CommandsWindow, TheProgressWindowOpensBelowAndRightOfTheMainWindowsCorner) {
    build_image(*page);
    rig.chip->LoadImage(pager_image);
    StateWindow progress(state_form, window.get());
    window->move(120, 80);
    // Lets the move take effect before the frame geometry is read.
    QApplication::processEvents();
    const QPoint corner = window->frameGeometry().topLeft();
    EXPECT_EQ(QPoint(page->Left, page->Top), corner);
    Choose(page->WritetoPager1);
    ASSERT_EQ(page->Memo1.Lines().back(), "Write eeprom OK!");
    // The progress window opens 150 to the right of and 200 below the frame's corner, and it is
    // hidden again once the Write is done.
    EXPECT_EQ(progress.pos(), corner + QPoint(150, 200));
    EXPECT_FALSE(progress.isVisible());
}

} // namespace
