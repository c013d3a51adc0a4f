#include "edit_binding.h"

#include "key_mapping.h"

#include <QKeyEvent>
#include <QSignalBlocker>

EditBinding::EditBinding(form::TEdit& edit, QLineEdit& line)
    : ControlBinding(edit, line), edit_(edit), line_(line) {
    line_.installEventFilter(this);
    connect(&line_, &QLineEdit::textEdited, this, &EditBinding::TextEdited);
    Refresh();
}

void EditBinding::RefreshKind() {
    line_.setReadOnly(edit_.ReadOnly);
    if (line_.text().toLatin1().toStdString() != edit_.Text()) {
        line_.setText(QString::fromLatin1(edit_.Text()));
        ShowCaret();
    }
}

bool EditBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &line_ || event->type() != QEvent::KeyPress)
        return false;
    const TypedKey typed = ClassifyTypedKey(*static_cast<QKeyEvent*>(event));
    if (typed.character)
        Type(*typed.character);
    return typed.character || typed.unrepresentable;
}

void EditBinding::Type(char key) {
    if (line_.hasSelectedText()) {
        edit_.SetSelStart(line_.selectionStart());
        edit_.SetSelLength(line_.selectionLength());
    } else {
        edit_.SetSelStart(line_.cursorPosition());
    }
    edit_.UserKeyPress(key);
    Refresh();
    ShowCaret();
}

void EditBinding::TextEdited(const QString& text) {
    edit_.UserSetText(text.toLatin1().toStdString());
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
