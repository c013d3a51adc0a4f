#pragma once

#include "control_binding.h"
#include "edit.h"

#include <QLineEdit>

namespace qt_skin {

// A one-line edit. Every key that makes a character, the Ctrl shortcuts' control characters
// included, goes through the model first, which runs the field's key handler and does the
// typing; the line edit acts on a shortcut only when the handler let it pass. Other changes
// (the context menu's paste, Delete) go to the model as a new text, which it holds to the
// field's limits.
class EditBinding : public ControlBinding {
public:
    EditBinding(form::TEdit& edit, QLineEdit& line);

protected:
    void RefreshKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(char key);
    void TextEdited(const QString& text);
    void ShowCaret();

    form::TEdit& edit_;
    QLineEdit& line_;
};

} // namespace qt_skin
