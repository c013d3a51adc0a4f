/*
 * Keeps a Qt check box in step with the model's check box and passes clicks to it.
 */
#include "check_box_binding.h"

namespace qt_skin {

CheckBoxBinding::CheckBoxBinding(form::TCheckBox& check, QCheckBox& box)
    : ControlBinding(check, box), check_(check), box_(box) {
    connect(&box_, &QCheckBox::clicked, this, [this] {
        check_.UserClick();
        // Refreshing after the click shows the state the model's handler left.
        Refresh();
    });
    Refresh();
}

void CheckBoxBinding::RefreshKind() {
    box_.setText(QString::fromLatin1(check_.Caption));
    box_.setChecked(check_.Checked());
}

} // namespace qt_skin
