#pragma once

#include "control_binding.h"
#include "edit.h"

#include <QLineEdit>

// A one-line edit. Typed characters go through the model, which runs the field's key handler
// and does the typing; other changes (paste, cut, delete) go to the model as a new text, which
// it holds to the field's limits.
class EditBinding : public ControlBinding {
public:
    EditBinding(form::TEdit& edit, QLineEdit& line);

protected:
    void RefreshKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Type(char key);
    void TextEdited(const QString& text);
    void ShowCaret();

    form::TEdit& edit_;
    QLineEdit& line_;
};
