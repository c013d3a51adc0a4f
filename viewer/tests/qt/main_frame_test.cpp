/*
 * Drives the real main window through the Qt shell. Each test starts the viewer with command-line
 * options through StartUpFixture, which provides folder, app, shell and the collected messages. It
 * then waits until the frame is shown and active and checks the title, menus, geometry, icon and
 * key shortcuts. A key click that opens a modal dialog does not return until the dialog closes, so
 * the timer-driven helpers poll for the active modal widget from inside the dialog's own event
 * loop and either record and close it or choose a file in it. The open dialog and the about box
 * are also checked on their own, without a running viewer.
 */
#include "about_dlg.h"
#include "lectern_app.h"
#include "main_frame.h"
#include "non_file.h"
#include "open_dialog.h"
#include "qt_shell.h"
#include "start_up_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace lectern::qt;

namespace {

// Starts the viewer on the real frame, in a folder of its own, on a 1024 by 768 screen.
class MainFrameTest : public StartUpFixture<CQtLecternShell> {
protected:
    // Returns nullptr if the fixture could not start. Otherwise it waits until the window is
    // exposed and active, because key clicks sent earlier could miss the frame; a failed wait is
    // recorded, but the frame is still returned.
    CMainFrame* Start(std::vector<std::string> params) {
        if (!StartUpFixture::Start(std::move(params)))
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shell.MainFrame()));
        shell.MainFrame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shell.MainFrame()));
        return shell.MainFrame();
    }

    // Turns a menu into its item texts, with "-" for each separator, so a whole menu can be
    // compared with one list.
    static QStringList ItemTexts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? "-" : action->text());
        return texts;
    }
};

// Closes the next modal dialog once it is up, and remembers what it was.
class ModalCatcher {
public:
    // The timer fires every 10 ms. The first time a modal widget is active, the handler records
    // its title and whether it is a QFileDialog, stops polling so that only one dialog is caught,
    // and closes the dialog so the blocking call returns. The catcher must exist before the action
    // that opens the dialog.
    ModalCatcher() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                fileDialog = qobject_cast<QFileDialog*>(modal) != nullptr;
                poll_.stop();
                modal->close();
            }
        });
        poll_.start(10);
    }

    // These fields are read after the blocking call returns; they stay empty and false if no modal
    // widget appeared.
    QString title;
    bool fileDialog = false;

private:
    // The timer is a member, so destroying the catcher ends the polling.
    QTimer poll_;
};

// Chooses a file in the next file dialog once it is up.
class FilePicker {
public:
    explicit FilePicker(const std::string& path) {
        // The path is captured by value because the handler runs after the constructor has
        // returned; only a QFileDialog stops the polling.
        QObject::connect(&poll_, &QTimer::timeout, [this, path] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                poll_.stop();
                dialog->selectFile(QString::fromStdString(path));
                static_cast<QDialog*>(dialog)->accept(); // runs the file dialog's own checks
            }
        });
        poll_.start(10);
    }

private:
    QTimer poll_;
};

// Renders the icon at the given square size and converts it to a single pixel format, so that
// comparing it with a resource image compares pixels only.
QImage Image(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Image(const char* resource) {
    return QImage(resource).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(MainFrameTest, TitleIsTheFileNameAndLectern) {
    // Without a file argument the title is expected to name readme.txt, which was written into the
    // start folder.
    folder.Write("readme.txt", "hello\n");
    CMainFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), "readme.txt - Lectern");
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameTest, TitleOptionReplacesTheTitleUntilTheNextDocument) {
    // The /title text lasts only until the next document is opened, after which the usual title
    // returns.
    CMainFrame* frame = Start({"/title=My Help"});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), "My Help");
    app->OpenDocumentFile(folder.Write("info.txt", "x"));
    EXPECT_EQ(frame->windowTitle(), "info.txt - Lectern");
}

TEST_F(MainFrameTest, MenusHoldOpenExitAndAbout) {
    CMainFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->menuWidget(), nullptr);
    const QList<QAction*> menus = frame->menuBar()->actions();
    // Exactly two menus are expected; in the item text, "\tCtrl+O" carries the shortcut shown
    // beside the item.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(ItemTexts(menus[0]->menu()), (QStringList{"&Open...\tCtrl+O", "-", "E&xit"}));
    EXPECT_EQ(menus[1]->text(), "&Help");
    EXPECT_EQ(ItemTexts(menus[1]->menu()), QStringList{"&About Lectern..."});
}

TEST_F(MainFrameTest, NoMenuOptionLeavesTheFrameWithoutMenu) {
    CMainFrame* frame = Start({"-nomenu"});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->menuWidget(), nullptr);
}

TEST_F(MainFrameTest, WindowOptionPlacesTheFrameWhenLargerThan50Pixels) {
    // 51 by 51 is just above the 50-pixel limit. The position is checked on frameGeometry, which
    // includes the window frame.
    CMainFrame* frame = Start({"/WINDOW=30,40,51,51"});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(frame->size(), QSize(51, 51));
}

TEST_F(MainFrameTest, WindowOf50PixelsLeavesTheSystemsPlace) {
    CMainFrame* frame = Start({"/WINDOW=30,40,50,400"});
    ASSERT_NE(frame, nullptr);
    // With a width of exactly 50 the option is ignored, and the frame keeps the size it gets
    // without it, 640 by 480 here.
    EXPECT_EQ(frame->size(), QSize(640, 480));
}

// The parameter is passed to Start, so each key test runs both with and without the menu, and the
// shortcuts must work in both cases.
class WithOrWithoutMenu : public MainFrameTest, public testing::WithParamInterface<const char*> {};

TEST_P(WithOrWithoutMenu, CtrlNStartsAnEmptyUntitledDocument) {
    folder.Write("readme.txt", "one\ntwo\n");
    CMainFrame* frame = Start({GetParam()});
    ASSERT_NE(frame, nullptr);
    // Checking that both lines loaded first shows that the count of zero after Ctrl+N is a change.
    ASSERT_EQ(app->Document().m_lines.GetCount(), 2);
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame->windowTitle(), "Untitled - Lectern");
    EXPECT_EQ(app->Document().m_lines.GetCount(), 0);
}

TEST_P(WithOrWithoutMenu, CtrlOShowsTheOpenDialog) {
    CMainFrame* frame = Start({GetParam()});
    ASSERT_NE(frame, nullptr);
    // The catcher is set up before the key click because the click only returns once the dialog is
    // closed.
    ModalCatcher dialog;
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(dialog.fileDialog);
    EXPECT_EQ(dialog.title, "Open");
}

// Together with the "-nomenu" test, this shows that both "-" and "/" forms, in either case, are
// accepted.
INSTANTIATE_TEST_SUITE_P(Menu, WithOrWithoutMenu, testing::Values("/MENU", "/NOMENU"));

// A FIFO with no writer and a device without end are refused at once; the file on show stays
// and the window goes on.
class OpenedNonFile : public MainFrameTest, public testing::WithParamInterface<const char*> {
protected:
    // MakeNonFile creates the kind of non-regular file named by the parameter in the test folder
    // and returns its path.
    std::string Path() { return MakeNonFile(folder, GetParam()); }
};

TEST_P(OpenedNonFile, IsDeniedWhileTheDocumentStays) {
    folder.Write("readme.txt", "one\n");
    const std::string path = Path();
    CMainFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    FilePicker picker(path);
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    // The refusal is expected as exactly one message, collected by the fixture, with the path in
    // it.
    EXPECT_EQ(messages, std::vector<std::string>{"Access to " + path + " was denied."});
    EXPECT_EQ(frame->windowTitle(), "readme.txt - Lectern");
    EXPECT_EQ(app->Document().m_lines.GetCount(), 1);
    // Focus goes back to the frame after the dialog so that the next key click reaches it; the
    // working Ctrl+N shows that the window still responds.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame->windowTitle(), "Untitled - Lectern");
}

INSTANTIATE_TEST_SUITE_P(CtrlO, OpenedNonFile, non_file_names, NonFileCaseName);

TEST_F(MainFrameTest, OtherKeysDoNothing) {
    folder.Write("readme.txt", "one\n");
    CMainFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    // Ctrl+S has no binding: the title stays the same and no dialog opens.
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(frame->windowTitle(), "readme.txt - Lectern");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainFrameTest, ExitClosesTheFrame) {
    CMainFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    // Exit is the last item of the first menu; triggering its action directly avoids opening the
    // menu.
    frame->menuBar()->actions()[0]->menu()->actions().last()->trigger();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameTest, SmallIconOptionSetsTheSixteenPixelIcon) {
    // With /ICON=2 the 16-pixel image changes, while the 32-pixel image stays the frame's usual
    // one, so both sizes are compared.
    CMainFrame* frame = Start({"/ICON=2"});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Image(frame->windowIcon(), 16), Image(":/icons/icon130_16.png"));
    EXPECT_EQ(Image(frame->windowIcon(), 32), Image(":/icons/icon128_32.png"));
}

TEST_F(MainFrameTest, WithoutIconOptionTheFrameKeepsItsOwnIcon) {
    CMainFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Image(frame->windowIcon(), 16), Image(":/icons/icon128_16.png"));
}

TEST(OpenDialog, OffersAllFilesByTheirUsualNameAndExistingFilesOnly) {
    // The dialog has no parent and is owned by the unique_ptr; the file-type combo is found by the
    // object name Qt gives it.
    const std::unique_ptr<QFileDialog> dialog(MakeOpenDialog(nullptr));
    EXPECT_EQ(dialog->windowTitle(), "Open");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(types->itemText(0), "All Files (*.*)");
}

TEST(AboutBox, ShowsNameVersionAndDate) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Lectern");
    QStringList texts;
    // Labels with no text are skipped, so only text labels are compared, in the order findChildren
    // returns them.
    for (const QLabel* label : about.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Lectern", "Version 1.3", "23.09.2002"}));
    const QList<QPushButton*> buttons = about.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    // The ampersand is removed so that the check does not depend on which letter is the mnemonic.
    EXPECT_EQ(buttons[0]->text().remove('&'), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
}
