// The main window as the user meets it: caption, size, tabs, menu and log.
#include "main_window_fixture.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

using namespace model;

TEST_F(MainWindowTest, ShowsTheCustomerCaptionAtAFixedSize) {
    EXPECT_EQ(window->windowTitle(), "Z4V Pager Programmer Customer Version 1.22");
    // The central widget has a fixed size, and equal minimum and maximum sizes together with no
    // maximize hint keep the user from resizing the window.
    EXPECT_EQ(window->centralWidget()->size(), QSize(561, 439));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, ShowsTabsPageOneToThreeOnTheLeftAndHidesTheTestTab) {
    QTabWidget* tabs = window->Pages();
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::West);
    // Four tabs exist and only the first three are visible, so the fourth, "Test", is hidden but
    // not removed.
    ASSERT_EQ(tabs->count(), 4);
    const char* captions[] = {"Page 1", "Page 2", "Page 3", "Test"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->tabText(i), captions[i]);
        EXPECT_EQ(tabs->isTabVisible(i), i < 3) << captions[i];
    }
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabBar()->tabRect(0).height(), 90);
}

TEST_F(MainWindowTest, NeitherKeysNorTheWheelReachTheHiddenTestPage) {
    QTabWidget* tabs = window->Pages();
    QTabBar* bar = tabs->tabBar();
    // Each action starts from the third page, and neither Qt's current tab nor the model's active
    // page may land on the hidden fourth tab.
    const auto from_page_three = [&](const std::function<void()>& action) {
        tabs->setCurrentIndex(2);
        action();
        EXPECT_NE(tabs->currentIndex(), 3);
        EXPECT_NE(page->PageControl1.ActivePage(), &page->TabSheet4);
    };
    from_page_three([&] {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
    });
    from_page_three([&] {
        TurnWheelOneNotch(bar);
        EXPECT_EQ(tabs->currentIndex(), 2);
    });
    from_page_three([&] {
        Focus(page->Password);
        // Ctrl+Tab from the last visible page wraps round to the first, past the hidden tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), 0);
    });
    tabs->setCurrentIndex(0);
    Focus(page->Hello_msg);
    // Ctrl+Backtab from the first page wraps backwards to the third.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 2);
}

TEST_F(MainWindowTest, FailedPortOpeningGreysTheWriteAndReadCommandsOnly) {
    // Restarts over a port that fails to open: only Write and Read are greyed, and the log shows
    // the failure line followed by the program line.
    Start(false);
    EXPECT_FALSE(window->ActionFor(page->WritetoPager1)->isEnabled());
    EXPECT_FALSE(window->ActionFor(page->ReadFromPager1)->isEnabled());
    for (form::TMenuItem* item :
         {&page->Open1, &page->Save1, &page->Exit1, &page->N11, &page->N21, &page->Aboutprog1})
        EXPECT_TRUE(window->ActionFor(*item)->isEnabled()) << item->Name;
    EXPECT_EQ(Shown<QPlainTextEdit>(page->Memo1)->toPlainText(),
              "Driver missing or disable, can't access the paraller port.\n"
              "Z4V Pager programmer,Windows version 1.22");
}

TEST_F(MainWindowTest, MenuBarHoldsTheMenusWithTheirAccelerators) {
    QStringList titles;
    for (QAction* action : window->menuBar()->actions())
        titles << action->text();
    // The menu titles keep their '&' accelerator marks, in menu bar order.
    EXPECT_EQ(titles,
              QStringList({"&File", "&LPT", "&Write_to_Pager", "&Read_From_Pager", "&Help"}));
    EXPECT_TRUE(window->ActionFor(page->WritetoPager1)->isEnabled());
}

TEST_F(MainWindowTest, LptChoicesAreCheckMarksThatOnlyTheModelMoves) {
    QAction* one = window->ActionFor(page->N11);
    QAction* two = window->ActionFor(page->N21);
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
    // A second trigger on the already checked item leaves it checked, so Qt's own toggling does
    // not move the marks; the model sets them together with port_base.
    two->trigger();
    two->trigger();
    EXPECT_EQ(port_base, 0x278);
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(two->isChecked());
    one->trigger();
    EXPECT_EQ(port_base, 0x378);
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
}

TEST_F(MainWindowTest, LogShowsEveryNewLineInRedAndScrollsToIt) {
    auto* memo = Shown<QPlainTextEdit>(page->Memo1);
    for (int i = 0; i < 5; ++i)
        window->ActionFor(page->Aboutprog1)->trigger();
    // After five About triggers the log holds seven lines.
    EXPECT_EQ(memo->document()->blockCount(), 7);
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(memo->size(), QSize(522, 41));
    QScrollBar* scroll = memo->verticalScrollBar();
    // A maximum above zero means the lines are taller than the 41-pixel memo, and a value equal to
    // the maximum means it has scrolled to the last line.
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(MainWindowTest, ExitClosesPortAccessAndTheWindow) {
    window->ActionFor(page->Exit1)->trigger();
    // File > Exit closes port access once and hides the window.
    EXPECT_EQ(ports->close_calls, 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, CloseBoxClosesTheWindowButNotPortAccess) {
    // Closing the window directly leaves port access open but still marks the model page as no
    // longer shown.
    window->close();
    EXPECT_EQ(ports->close_calls, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(page->IsShown());
}
