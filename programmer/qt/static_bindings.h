#pragma once

#include "control_binding.h"
#include "radio_group.h"
#include "static_controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

namespace qt_skin {

// A label: its caption.
class LabelBinding : public ControlBinding {
public:
    LabelBinding(form::TLabel& label, QLabel& widget);

protected:
    void RefreshKind() override;

private:
    form::TLabel& label_;
    QLabel& widget_;
};

// A titled frame around other controls.
class GroupBoxBinding : public ControlBinding {
public:
    GroupBoxBinding(form::TGroupBox& group, QGroupBox& box);

protected:
    void RefreshKind() override;

private:
    form::TGroupBox& group_;
    QGroupBox& box_;
};

// A titled frame of radio buttons, one per entry; the user's choice sets the chosen entry.
class RadioGroupBinding : public ControlBinding {
public:
    RadioGroupBinding(form::TRadioGroup& group, QGroupBox& box);

protected:
    void RefreshKind() override;

private:
    form::TRadioGroup& group_;
    QGroupBox& box_;
    QButtonGroup buttons_;
};

} // namespace qt_skin
