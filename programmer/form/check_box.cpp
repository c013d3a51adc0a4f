/*
 * A real change notifies the skin first, then runs OnClick.
 */
#include "check_box.h"

namespace form {

void TCheckBox::SetChecked(bool checked) {
    if (checked_ == checked)
        return;
    checked_ = checked;
    Changed();
    Fire(OnClick);
}

} // namespace form
