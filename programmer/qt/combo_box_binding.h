#pragma once

#include "combo_box.h"
#include "control_binding.h"

#include <QComboBox>

namespace qt_skin {

// A drop-down list. Every key goes to the model's key handlers first, and a key that they
// discard never reaches the list; a choice from the list goes to the model as the user's.
class ComboBoxBinding : public ControlBinding {
public:
    ComboBoxBinding(form::TComboBox& combo, QComboBox& box);

protected:
    void RefreshKind() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    form::TComboBox& combo_;
    QComboBox& box_;
};

} // namespace qt_skin
