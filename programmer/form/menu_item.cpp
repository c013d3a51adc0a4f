/*
 * Stores a menu entry's enabled and checked state and reports each change through the view hook
 * when one is set.
 */
#include "menu_item.h"

#include "control.h"

namespace form {

void TMenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Changed();
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    Changed();
}

void TMenuItem::UserClick() {
    if (enabled_)
        Fire(OnClick);
}

void TMenuItem::Changed() const {
    if (view_hook_)
        view_hook_();
}

} // namespace form
