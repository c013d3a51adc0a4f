/*
 * Binds a Qt line edit to the model's edit field both ways. Character keys are caught in the event
 * filter and passed to Press, which first copies the line edit's selection or caret into the model
 * so the model types at the same place. Other edits arrive through textEdited as a whole new text.
 * After each change the line edit is refreshed from the model and its caret set from the model's
 * selection.
 */
#include "edit_binding.h"

#include "code_page.h"
#include "key_mapping.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace qt_skin {

EditBinding::EditBinding(form::TEdit& edit, QLineEdit& line)
    : ControlBinding(edit, line), edit_(edit), line_(line) {
    line_.installEventFilter(this);
    connect(&line_, &QLineEdit::textEdited, this, &EditBinding::TextEdited);
    Refresh();
}

void EditBinding::RefreshKind() {
    line_.setReadOnly(edit_.ReadOnly);
    const QString text = QString::fromStdU16String(code_page::Decode(edit_.Text()));
    if (line_.text() != text) {
        line_.setText(text);
        ShowCaret();
    }
}

bool EditBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &line_ || event->type() != QEvent::KeyPress)
        return false;
    const std::optional<char> key = form::CharacterOf(KeyStrokeOf(*static_cast<QKeyEvent*>(event)));
    // The key is swallowed only when the model handled it itself; keys that make no character
    // reach the line edit untouched.
    return key && !Press(*key);
}

// True when the line edit is to carry out the key's own command.
bool EditBinding::Press(char key) {
    if (line_.hasSelectedText()) {
        edit_.SetSelStart(line_.selectionStart());
        edit_.SetSelLength(line_.selectionLength());
    } else {
        edit_.SetSelStart(line_.cursorPosition());
    }
    if (edit_.UserKeyPress(key))
        return true;
    Refresh();
    ShowCaret();
    return false;
}

void EditBinding::TextEdited(const QString& text) {
    edit_.UserSetText(code_page::Encode(text.toStdU16String()));
    Refresh();
    ShowCaret();
}

void EditBinding::ShowCaret() {
    const QSignalBlocker blocker(&line_);
    if (edit_.SelLength() > 0)
        line_.setSelection(edit_.SelStart(), edit_.SelLength());
    else
        line_.setCursorPosition(edit_.SelStart());
}

} // namespace qt_skin
