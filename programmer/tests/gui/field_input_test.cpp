// The user's typing, clicks and list choices reach the model's handlers once each, and the
// model's answers show in the widgets.
#include "main_window_fixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Picks an entry as a user would: it opens the popup, waits until the popup's window is exposed so
// that the view has laid out its item rectangles, then clicks the centre of the entry's rectangle
// on the viewport, which is the widget that takes an item view's mouse events.
void ChooseFromList(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* list = box->view();
    // A fatal assertion in a helper returns only from the helper, so the calling test goes on and
    // fails at its later checks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect entry = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
}

} // namespace

// The whole text is selected so that the typed words replace it, and the lowercase "good day" must
// arrive upper-cased in both the model and the widget.
TEST_F(MainWindowTest, UpperCaseFieldTurnsTypedLettersIntoCapitals) {
    auto* hello = Shown<QLineEdit>(page->Hello_msg);
    hello->selectAll();
    QTest::keyClicks(hello, "good day");
    EXPECT_EQ(page->Hello_msg.Text(), "GOOD DAY");
    EXPECT_EQ(hello->text(), "GOOD DAY");
    // 8 is the length of "GOOD DAY", so turning the letters to capitals must leave the cursor
    // after the last one.
    EXPECT_EQ(hello->cursorPosition(), 8);
}

// The field starts as "HAPPY EVERYDAY", 14 characters, and end(false) moves the cursor there
// without selecting, so the X would be the fifteenth character.
TEST_F(MainWindowTest, MaxLengthStopsTheFifteenthCharacterOfTheHelloMessage) {
    auto* hello = Shown<QLineEdit>(page->Hello_msg);
    hello->end(false);
    QTest::keyClick(hello, Qt::Key_X);
    EXPECT_EQ(page->Hello_msg.Text(), "HAPPY EVERYDAY");
    EXPECT_EQ(hello->text(), "HAPPY EVERYDAY");

    // Sixteen letters typed over the selection keep only the first 14, upper-cased.
    hello->selectAll();
    QTest::keyClicks(hello, "abcdefghijklmnop");
    EXPECT_EQ(hello->text(), "ABCDEFGHIJKLMN");
}

TEST_F(MainWindowTest, PasteIsHeldToTheLengthLimitAndTheLetterCase) {
    auto* hello = Shown<QLineEdit>(page->Hello_msg);
    // Selects 9 characters from position 5, " EVERYDAY", which leaves "HAPPY" and room for 9 more;
    // the pasted "everyday and more" is upper-cased and cut to "EVERYDAY " (with its space), so
    // the result is 14 long.
    hello->setSelection(5, 9);
    QApplication::clipboard()->setText("everyday and more");
    QTest::keyClick(hello, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->Hello_msg.Text(), "HAPPYEVERYDAY ");
    EXPECT_EQ(hello->text(), "HAPPYEVERYDAY ");
}

// Backspace at the end drops the last character, leaving "200400"; Delete at the start then drops
// the leading '2', and the cursor stays at position 0.
TEST_F(MainWindowTest, BackspaceAndDeleteEditTheModelText) {
    auto* address = Shown<QLineEdit>(page->sc_address1);
    address->end(false);
    QTest::keyClick(address, Qt::Key_Backspace);
    EXPECT_EQ(page->sc_address1.Text(), "200400");
    address->home(false);
    QTest::keyClick(address, Qt::Key_Delete);
    EXPECT_EQ(page->sc_address1.Text(), "00400");
    EXPECT_EQ(address->text(), "00400");
    EXPECT_EQ(address->cursorPosition(), 0);
}

// Even with all the text selected, a digit typed into the read-only field changes neither the
// model nor the widget.
TEST_F(MainWindowTest, ReadOnlyFrameNumberTakesNoTyping) {
    auto* frame = Shown<QLineEdit>(page->sc_framno1);
    frame->selectAll();
    QTest::keyClick(frame, Qt::Key_5);
    EXPECT_EQ(page->sc_framno1.Text(), "0");
    EXPECT_EQ(frame->text(), "0");
}

// The handler gets the key by reference: it records each key before it changes it, then swaps '1'
// for '7'. So "a1" shows as "a7", Backspace reaches the handler as '\b' and removes the 7, and
// seen keeps the original '1'.
TEST_F(MainWindowTest, KeyHandlerSeesEveryTypedCharacterAndCanReplaceIt) {
    std::string seen;
    page->Serial_no.OnKeyPress = [&seen](char& key) {
        seen += key;
        key = key == '1' ? '7' : key;
    };
    auto* serial = Shown<QLineEdit>(page->Serial_no);
    serial->selectAll();
    QTest::keyClicks(serial, "a1");
    QTest::keyClick(serial, Qt::Key_Backspace);
    EXPECT_EQ(seen, "a1\b");
    EXPECT_EQ(serial->text(), "a");
}

// Down, End, a letter, Space, F4 and Alt+Down would each move a combo box's choice or open its
// list; here all of them leave index 0 and the list closed.
TEST_F(MainWindowTest, ComboBoxRefusesKeysWhileAListChoiceRunsItsRule) {
    auto* pattern = Shown<QComboBox>(page->Vib_pattern);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_S, Qt::Key_Space, Qt::Key_F4})
        QTest::keyClick(pattern, key);
    QTest::keyClick(pattern, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(page->Vib_pattern.ItemIndex(), 0);
    EXPECT_EQ(pattern->currentIndex(), 0);
    EXPECT_FALSE(pattern->view()->isVisible());

    auto* vib_time = Shown<QLineEdit>(page->Special_vib_time);
    // Disabled before the choice, so its being enabled afterwards can only come from the rule that
    // the list choice runs.
    EXPECT_FALSE(vib_time->isEnabled());
    // Entry 2 is "Special"; choosing it with the mouse runs the change rule, which enables
    // Special_vib_time in the model and in the widget.
    ChooseFromList(pattern, 2);
    EXPECT_EQ(page->Vib_pattern.Text(), "Special");
    EXPECT_EQ(pattern->currentText(), "Special");
    EXPECT_TRUE(page->Special_vib_time.Enabled());
    EXPECT_TRUE(vib_time->isEnabled());
}

TEST_F(MainWindowTest, OpenListRefusesKeysToo) {
    auto* pattern = Shown<QComboBox>(page->Vib_pattern);
    pattern->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pattern->view()->window()));
    // Down and then Return inside the open list would normally choose entry 1, yet the model keeps
    // index 0, while Escape still closes the list.
    QTest::keyClick(pattern->view(), Qt::Key_Down);
    QTest::keyClick(pattern->view(), Qt::Key_Return);
    EXPECT_EQ(page->Vib_pattern.ItemIndex(), 0);
    QTest::keyClick(pattern->view(), Qt::Key_Escape);
    EXPECT_FALSE(pattern->view()->isVisible());
}

TEST_F(MainWindowTest, CheckBoxClickRunsItsRule) {
    auto* rejection = Shown<QCheckBox>(page->Dup_msg_rejection_chekbox);
    auto* time = Shown<QComboBox>(page->Dup_msg_time);
    // The third page is made current so that the check box can be seen there before it is clicked.
    window->Pages()->setCurrentIndex(2);
    // The box starts checked: the click unchecks it and its rule disables Dup_msg_time, and Space
    // then checks it and enables the combo box again.
    QTest::mouseClick(rejection, Qt::LeftButton, {}, rejection->rect().center());
    EXPECT_FALSE(page->Dup_msg_rejection_chekbox.Checked());
    EXPECT_FALSE(rejection->isChecked());
    EXPECT_FALSE(page->Dup_msg_time.Enabled());
    EXPECT_FALSE(time->isEnabled());

    QTest::keyClick(rejection, Qt::Key_Space);
    EXPECT_TRUE(page->Dup_msg_rejection_chekbox.Checked());
    EXPECT_TRUE(time->isEnabled());
}

// Pushing model state into a widget must not come back as a second run of the handler.
TEST_F(MainWindowTest, EachActionRunsItsHandlerOnceWhetherUserOrCodeCausedIt) {
    int clicks = 0, changes = 0, edits = 0;
    page->CanMsg_checkbox.OnClick = [&clicks] {
        ++clicks;
    };
    page->Alert_type.OnChange = [&changes] {
        ++changes;
    };
    page->Hello_msg.OnChange = [&edits] {
        ++edits;
    };

    auto* canned = Shown<QCheckBox>(page->CanMsg_checkbox);
    // The check box is on the second page, so that page is made current before the click.
    window->Pages()->setCurrentIndex(1);
    QTest::mouseClick(canned, Qt::LeftButton, {}, canned->rect().center());
    // The user's click runs OnClick once.
    EXPECT_EQ(clicks, 1);
    page->CanMsg_checkbox.SetChecked(true);
    // Checking the box from code also runs OnClick, exactly once, and the widget follows.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(canned->isChecked());

    window->Pages()->setCurrentIndex(0);
    auto* type = Shown<QComboBox>(page->Alert_type);
    ChooseFromList(type, 4);
    // A choice from the list runs OnChange once.
    EXPECT_EQ(changes, 1);
    page->Alert_type.SetItemIndex(1);
    // SetItemIndex moves the widget to index 1 without running OnChange.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(type->currentIndex(), 1);

    auto* hello = Shown<QLineEdit>(page->Hello_msg);
    hello->selectAll();
    QTest::keyClick(hello, Qt::Key_A);
    // A typed key runs OnChange once; SetText runs it once more, and pushing the text into the
    // widget adds no further run.
    EXPECT_EQ(edits, 1);
    page->Hello_msg.SetText("HELLO");
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(hello->text(), "HELLO");
}

TEST_F(MainWindowTest, LeavingAFieldRunsItsExitRuleAndTheRuleMayKeepTheFocus) {
    int exits = 0;
    // The exit rule takes the focus back to its own field, which must not set off a second exit.
    page->Serial_no.OnExit = [this, &exits] {
        ++exits;
        page->Serial_no.SetFocus();
    };
    Focus(page->Serial_no);
    EXPECT_EQ(page->ActiveControl(), &page->Serial_no);
    // Moving Qt's focus elsewhere runs the exit rule once; the rule's SetFocus brings both the
    // model's active control and Qt's focus back to Serial_no.
    window->WidgetFor(page->Hello_msg)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(page->ActiveControl(), &page->Serial_no);
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->Serial_no));
}

TEST_F(MainWindowTest, CodeGivingAFieldTheFocusMovesQtsFocus) {
    Focus(page->Serial_no);
    // A SetFocus made by the model must move Qt's focus widget, not only the model's active
    // control.
    page->Frequency.SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->Frequency));
}

TEST_F(MainWindowTest, ModelKnowsThePageTheUserSwitchedTo) {
    // Switching to the third tab in Qt sets the model's active page to TabSheet3, and after that
    // the model can move the focus to Password, which is on that page, without throwing.
    window->Pages()->setCurrentIndex(2);
    EXPECT_EQ(page->PageControl1.ActivePage(), &page->TabSheet3);
    EXPECT_NO_THROW(page->Password.SetFocus());
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->Password));
}

TEST_F(MainWindowTest, TabSkipsTheFrameNumberAndFollowsTheAddressRows) {
    // Tab goes from sc_address1 past the frame number straight to sc_autoinc1, then on to the next
    // row's sc_addractv2; from Hello_msg it goes to Alert_reset.
    Focus(page->sc_address1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->sc_autoinc1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->sc_addractv2));
    Focus(page->Hello_msg);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->WidgetFor(page->Alert_reset));
}

TEST_F(MainWindowTest, HintsShowAsToolTipsButNotOnThePages) {
    // Each hint is compared exactly as the model holds it, and the tab sheet and Baud_rate carry
    // no tooltip.
    EXPECT_EQ(window->WidgetFor(page->Hello_msg)->toolTip(), "Maximun 14 character.");
    EXPECT_EQ(window->WidgetFor(page->sc_framno1)->toolTip(), "Frame No.");
    EXPECT_TRUE(window->WidgetFor(page->TabSheet1)->toolTip().isEmpty());
    EXPECT_TRUE(window->WidgetFor(page->Baud_rate)->toolTip().isEmpty());
}

TEST_F(MainWindowTest, FixedPitchAndBoldFieldsKeepTheirFonts) {
    // QFontInfo reports the font that was actually resolved, so this checks what the platform
    // chose and not just the family that was asked for.
    EXPECT_TRUE(QFontInfo(window->WidgetFor(page->Hello_msg)->font()).fixedPitch());
    EXPECT_TRUE(QFontInfo(window->WidgetFor(page->Char_set)->font()).fixedPitch());
    EXPECT_FALSE(QFontInfo(window->WidgetFor(page->Frequency)->font()).fixedPitch());
    EXPECT_TRUE(window->WidgetFor(page->sc_address1)->font().bold());
    EXPECT_TRUE(window->WidgetFor(page->sc_framno4)->font().bold());
    EXPECT_FALSE(window->WidgetFor(page->Serial_no)->font().bold());
}

TEST_F(MainWindowTest, PerBaudFieldsAreHiddenAndDisabledFieldsGreyed) {
    // isVisibleTo tests against the window itself, so the result does not depend on which page is
    // current.
    EXPECT_FALSE(window->WidgetFor(page->E512bs1)->isVisibleTo(window.get()));
    EXPECT_FALSE(window->WidgetFor(page->L2400)->isVisibleTo(window.get()));
    EXPECT_TRUE(window->WidgetFor(page->Frequency)->isVisibleTo(window.get()));
    // Each control is cast to the common base so that the list has one element type, and the
    // streamed Name identifies the control that fails.
    for (form::TControl* off : {static_cast<form::TControl*>(&page->PLL_select),
                                static_cast<form::TControl*>(&page->Urgent_call_tone),
                                static_cast<form::TControl*>(&page->Special_vib_time),
                                static_cast<form::TControl*>(&page->ModelCB),
                                static_cast<form::TControl*>(&page->FirmwareVer)})
        EXPECT_FALSE(window->WidgetFor(*off)->isEnabled()) << off->Name;
}

TEST_F(MainWindowTest, WheelTurnsOnlyTheFocusedComboBoxAsAUserChoice) {
    int changes = 0;
    page->Alert_type.OnChange = [&changes] {
        ++changes;
    };
    auto* type = Shown<QComboBox>(page->Alert_type);
    // A wheel notch over a combo box that lacks the focus changes nothing and runs no handler.
    TurnWheelOneNotch(type);
    EXPECT_EQ(page->Alert_type.ItemIndex(), 0);
    EXPECT_EQ(changes, 0);

    Focus(page->Alert_type);
    // With the focus on it, one notch moves index 0 to 1 and counts as the user's choice, so
    // OnChange runs once, unlike a choice set by SetItemIndex.
    TurnWheelOneNotch(type);
    EXPECT_EQ(page->Alert_type.ItemIndex(), 1);
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_EQ(changes, 1);
}
