// The clipboard shortcuts and characters beyond Latin-1 in the real window: a field's key
// filter sees them as it sees a typed character, and the edit acts on none that it discards.
#include "main_window_fixture.h"
#include "page_control.h"

#include <QClipboard>
#include <QLineEdit>
#include <string>

using namespace model;

namespace {

class ShortcutKeys : public MainWindowTest {
protected:
    // Walks up the parent chain and activates every tab sheet it finds, so that the field is on
    // the visible page before Focus asserts that it holds the focus.
    QLineEdit* FocusOnItsPage(form::TEdit& field) {
        for (form::TControl* c = &field; c; c = c->Parent())
            if (auto* sheet = dynamic_cast<form::TTabSheet*>(c))
                page->PageControl1.SetActivePage(sheet);
        Focus(field);
        return Shown<QLineEdit>(field);
    }
};

struct Key {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The text that the key event carries: a control character for the Ctrl combinations, a single
    // non-Latin-1 character for the other two.
    QString text;
};

struct Field {
    form::TEdit TMain_Page::*edit;
    // Whether refusing a key makes this field's filter beep.
    bool beeps;
};

TEST_F(ShortcutKeys, AFilteredFieldRefusesShortcutsAndForeignCharactersAsItRefusesLetters) {
    const Key keys[] = {
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1A"},
        {"euro sign", Qt::Key_E, Qt::NoModifier, QString(QChar(0x20AC))},
        {"Cyrillic letter", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0416))},
    };
    const Field fields[] = {
        {&TMain_Page::Frequency, true},    {&TMain_Page::Serial_no, false},
        {&TMain_Page::sc_address1, true},  {&TMain_Page::Password, false},
        {&TMain_Page::Num_message, false},
    };
    QClipboard* clipboard = QApplication::clipboard();
    for (const Field& field : fields) {
        // Unary * binds before .*, so this is (*page).*field.edit, the field's TEdit on the page.
        form::TEdit& edit = *page.*field.edit;
        SCOPED_TRACE(edit.Name);
        QLineEdit* line = FocusOnItsPage(edit);
        const std::string before = edit.Text();
        for (const Key& key : keys) {
            SCOPED_TRACE(key.what);
            // The clipboard and a one-character selection at position 1 are set again for each
            // key, so that a cut, copy, paste or select-all by any key would show.
            clipboard->setText("12ab");
            line->setSelection(1, 1);
            const int beeps = ui.beeps;
            QTest::sendKeyEvent(QTest::Click, line, key.key, key.text, key.modifiers);
            EXPECT_EQ(edit.Text(), before);
            EXPECT_EQ(line->text().toStdString(), before);
            EXPECT_EQ(line->selectionStart(), 1);
            EXPECT_EQ(line->selectedText().size(), 1);
            EXPECT_EQ(clipboard->text(), "12ab");
            // A field that beeps on a refused letter beeps once for each of these keys too; the
            // others stay silent.
            EXPECT_EQ(ui.beeps - beeps, field.beeps ? 1 : 0);
        }
    }
}

TEST_F(ShortcutKeys, AFieldWithoutAFilterKeepsEveryShortcut) {
    QLineEdit* hello = FocusOnItsPage(page->Hello_msg);
    // Ctrl+A selects all the text, Ctrl+X cuts the first six characters to the clipboard, and
    // Ctrl+V at the end appends them: "EVERYDAY" plus "HAPPY ".
    QTest::keyClick(hello, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(hello->selectedText(), "HAPPY EVERYDAY");
    hello->setSelection(0, 6);
    QTest::keyClick(hello, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "HAPPY ");
    EXPECT_EQ(page->Hello_msg.Text(), "EVERYDAY");
    hello->end(false);
    QTest::keyClick(hello, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->Hello_msg.Text(), "EVERYDAYHAPPY ");
    EXPECT_EQ(hello->text(), "EVERYDAYHAPPY ");
    EXPECT_EQ(ui.beeps, 0);
}

// The context menu's paste is no key: it passes no key handler but keeps the field's length.
TEST_F(ShortcutKeys, TheContextMenusPasteStillReachesAFilteredField) {
    int key_presses = 0;
    // Counts key handler runs, which must stay at zero for a paste made through the menu's call.
    page->Serial_no.OnKeyPress = [&key_presses](char&) {
        ++key_presses;
    };
    QLineEdit* serial = FocusOnItsPage(page->Serial_no);
    QApplication::clipboard()->setText("12ab5678xyz");
    serial->selectAll();
    // The eleven pasted characters are cut to the field's eight, and the letters stay because no
    // key filter runs.
    serial->paste();
    EXPECT_EQ(page->Serial_no.Text(), "12ab5678");
    EXPECT_EQ(serial->text(), "12ab5678");
    EXPECT_EQ(key_presses, 0);
}

TEST_F(ShortcutKeys, ACharacterOfTheCodePageIsTypedAndOneOutsideItIsNot) {
    QLineEdit* hello = FocusOnItsPage(page->Hello_msg);
    hello->selectAll();
    // The first character is taken and stored in the model as the single byte "\x80", while the
    // widget shows it as typed; the second is dropped from both.
    QTest::sendKeyEvent(QTest::Click, hello, Qt::Key_unknown, QString(QChar(0x20AC)), {});
    QTest::sendKeyEvent(QTest::Click, hello, Qt::Key_unknown, QString(QChar(0x0416)), {});
    EXPECT_EQ(page->Hello_msg.Text(), "\x80");
    EXPECT_EQ(hello->text(), QString(QChar(0x20AC)));
}

} // namespace
