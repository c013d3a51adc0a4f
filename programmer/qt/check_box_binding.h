#pragma once

#include "check_box.h"
#include "control_binding.h"

#include <QCheckBox>

namespace qt_skin {

// A check box; the user's click (mouse or space bar) toggles the model's box, which runs its
// OnClick rule.
class CheckBoxBinding : public ControlBinding {
public:
    CheckBoxBinding(form::TCheckBox& check, QCheckBox& box);

protected:
    void RefreshKind() override;

private:
    form::TCheckBox& check_;
    QCheckBox& box_;
};

} // namespace qt_skin
