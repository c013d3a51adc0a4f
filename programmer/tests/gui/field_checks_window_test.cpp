// The field checks and key filters as the user meets them in the real window: keys typed into
// the widgets, the focus moved with Tab, and errors shown in the real exception box.
#include "main_window_fixture.h"
#include "qt_ui_services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace qt_skin;

namespace {

// The log line the window is expected to write when address 2 falls outside its ranges.
const char* const address2_line =
    "Address [2] range out, should be within 8-2007663; 2007672-2045055; 2045064-2097143";

class FieldChecksWindow : public MainWindowTest {
protected:
    // Selecting everything first makes the typed keys replace the field's text; the keys go
    // through Qt as real key events.
    QLineEdit* TypeOver(form::TEdit& field, const char* keys) {
        Focus(field);
        auto* line = Shown<QLineEdit>(field);
        line->selectAll();
        QTest::keyClicks(line, keys);
        return line;
    }

    // Clicking the tab's centre goes through the tab bar as a user's click would, so the
    // page-switch rules apply.
    void ClickTab(int index) {
        QTabBar* tabs = window->Pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    QString LastLogLine() {
        return Shown<QPlainTextEdit>(page->Memo1)->toPlainText().split('\n').last();
    }
};

// Typing "2a0b04001" keeps "2004001" and beeps twice, once for each letter. Backspace drops the
// last digit, and Return beeps a third time.
TEST_F(FieldChecksWindow, AnAddressFieldTakesDigitsAndBackspaceAndBeepsAtOtherKeys) {
    QLineEdit* address = TypeOver(page->sc_address2, "2a0b04001");
    EXPECT_EQ(address->text(), "2004001");
    EXPECT_EQ(page->sc_address2.Text(), "2004001");
    EXPECT_EQ(Shown<QLineEdit>(page->sc_framno2)->text(), "1");
    EXPECT_EQ(ui.beeps, 2);

    QTest::keyClick(address, Qt::Key_Backspace);
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(address->text(), "200400");
    EXPECT_EQ(ui.beeps, 3);
}

TEST_F(FieldChecksWindow, ANumberFieldTakesDigitsOnlyAndSilently) {
    QLineEdit* serial = Shown<QLineEdit>(page->Serial_no);
    Focus(page->Serial_no);
    serial->end(false);
    QTest::keyClick(serial, Qt::Key_Backspace);
    EXPECT_EQ(serial->text(), "12345678");

    // Letters and the blank are dropped with no beep, leaving "1234".
    TypeOver(page->Serial_no, "12ab 34");
    EXPECT_EQ(serial->text(), "1234");
    EXPECT_EQ(page->Serial_no.Text(), "1234");
    EXPECT_EQ(ui.beeps, 0);
}

// None of these keys moves the choice off index 1. LcdorderComb staying enabled shows that the
// combo's rule did not run either.
TEST_F(FieldChecksWindow, NoKeyChangesAComboBoxChoiceOrRunsItsRule) {
    ClickTab(2);
    auto* manual = Shown<QComboBox>(page->lcdmannulCB);
    Focus(page->lcdmannulCB);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_D, Qt::Key_Delete})
        QTest::keyClick(manual, key);
    EXPECT_EQ(manual->currentIndex(), 1);
    EXPECT_EQ(page->lcdmannulCB.ItemIndex(), 1);
    EXPECT_TRUE(Shown<QComboBox>(page->LcdorderComb)->isEnabled());
    EXPECT_EQ(ui.beeps, 0);
}

// Tabbing out pads "5" to seven digits. 0000005 lies below 8, so the window beeps, logs the range
// line and keeps the focus. Typing "12345" then pads to 0012345, which is inside the ranges, so
// the focus moves on to sc_autoinc2 without a beep.
TEST_F(FieldChecksWindow, TabOutOfAnAddressFillsItAndARefusalKeepsTheFocus) {
    QLineEdit* address = TypeOver(page->sc_address2, "5");
    QTest::keyClick(address, Qt::Key_Tab);
    EXPECT_EQ(address->text(), "0000005");
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(LastLogLine(), address2_line);
    EXPECT_EQ(QApplication::focusWidget(), address);

    address->selectAll();
    QTest::keyClicks(address, "12345");
    QTest::keyClick(address, Qt::Key_Tab);
    EXPECT_EQ(address->text(), "0012345");
    EXPECT_EQ(Shown<QLineEdit>(page->sc_framno2)->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->sc_autoinc2));
    EXPECT_EQ(ui.beeps, 1);
}

// While the address holds 2004000, neither a tab click nor Ctrl+Tab leaves page 0, and nothing is
// shown as an error. After 2004040, Ctrl+Tab and the click both switch, and the Qt tabs and
// PageControl1 agree.
TEST_F(FieldChecksWindow, AnAddressEqualToAnotherKeepsItsPageWhenAnotherTabIsClicked) {
    QLineEdit* address = TypeOver(page->sc_address2, "2004000");
    ClickTab(1);
    EXPECT_EQ(window->Pages()->currentIndex(), 0);
    EXPECT_EQ(page->PageControl1.ActivePage(), &page->TabSheet1);
    EXPECT_EQ(QApplication::focusWidget(), address);
    QTest::keyClick(address, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->Pages()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), address);
    EXPECT_TRUE(ui.exceptions.empty());

    address->selectAll();
    QTest::keyClicks(address, "2004040");
    QTest::keyClick(address, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->Pages()->currentIndex(), 1);
    EXPECT_EQ(page->PageControl1.ActivePage(), &page->TabSheet2);
    ClickTab(2);
    EXPECT_EQ(window->Pages()->currentIndex(), 2);
    EXPECT_EQ(page->PageControl1.ActivePage(), &page->TabSheet3);
}

// The serial number pads to eight digits, and the focus moves on to CheckBox1.
TEST_F(FieldChecksWindow, TabOutOfTheSerialNumberFillsItWithZeros) {
    QLineEdit* serial = TypeOver(page->Serial_no, "123456");
    QTest::keyClick(serial, Qt::Key_Tab);
    EXPECT_EQ(serial->text(), "00123456");
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->CheckBox1));
}

// The real exception box, closed as the user would close it; records what it showed.
class ExceptionBoxes : public FieldChecksWindow {
protected:
    // Swapping in QtUiServices makes exceptions open real message boxes; TearDown restores the
    // recording ui before the base fixture tears down.
    void SetUp() override {
        FieldChecksWindow::SetUp();
        form::Application().SetServices(&desktop);
    }
    void TearDown() override {
        form::Application().SetServices(&ui);
        FieldChecksWindow::TearDown();
    }

    // Runs the action, closing every box it opens.
    void ClosingBoxes(const std::function<void()>& action) {
        // Every 10 ms the timer records and accepts any active modal message box. It can fire
        // because each box runs its own event loop while the action waits on it.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown.push_back({box->icon(), box->text().toStdString()});
                box->accept();
            }
        });
        closer.start(10);
        action();
    }

    QtUiServices desktop;
    std::vector<std::pair<QMessageBox::Icon, std::string>> shown;
};

// The refused address tries to focus its field on the hidden page, so the box shows the focus
// error. The text set by code is kept and page 2 stays shown.
TEST_F(ExceptionBoxes, AnAddressRefusedWhileItsPageIsHiddenShowsTheFocusError) {
    ClickTab(2);
    ASSERT_EQ(page->PageControl1.ActivePage(), &page->TabSheet3);
    // As an image load sets the address while the user looks at Page 3.
    ClosingBoxes([this] { page->sc_address1.SetText("0000007"); });
    EXPECT_EQ(shown, (std::vector<std::pair<QMessageBox::Icon, std::string>>{
                         {QMessageBox::Critical, "Cannot focus a disabled or invisible window"}}));
    EXPECT_EQ(page->sc_address1.Text(), "0000007");
    EXPECT_EQ(window->Pages()->currentIndex(), 2);
}

TEST_F(ExceptionBoxes, AnAddressRefusedInAGreyedRowShowsTheFocusError) {
    // Clicking this check box greys the row of sc_address1, as the ASSERT confirms.
    auto* row_one = window->WidgetFor(page->sc_addractv1);
    QTest::mouseClick(row_one, Qt::LeftButton, {}, row_one->rect().center());
    ASSERT_FALSE(window->WidgetFor(page->sc_address1)->isEnabled());
    ClosingBoxes([this] { page->sc_address1.SetText("2097144"); });
    EXPECT_EQ(shown, (std::vector<std::pair<QMessageBox::Icon, std::string>>{
                         {QMessageBox::Critical, "Cannot focus a disabled or invisible window"}}));
}

// Deleting the whole selection empties the count, and converting "" raises the conversion error;
// the field stays empty.
TEST_F(ExceptionBoxes, AnEmptiedMessageCountShowsTheConversionError) {
    ClickTab(2);
    Focus(page->Num_message);
    auto* count = Shown<QLineEdit>(page->Num_message);
    count->selectAll();
    ClosingBoxes([count] { QTest::keyClick(count, Qt::Key_Delete); });
    EXPECT_EQ(shown, (std::vector<std::pair<QMessageBox::Icon, std::string>>{
                         {QMessageBox::Critical, "'' is not a valid integer value"}}));
    EXPECT_EQ(count->text(), "");
}

} // namespace
