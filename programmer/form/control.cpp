/*
 * Works out a control's effective state by walking its parent chain. A control is shown only if it
 * and every container are visible, and it can take focus only if none of them is disabled. It is
 * focused when the form at the chain's root names it active.
 */
#include "control.h"

#include "application.h"
#include "exception.h"
#include "form.h"

namespace form {

TForm* TControl::OwnerForm() {
    TControl* root = this;
    while (root->parent_)
        root = root->parent_;
    // A root that is not a TForm gives null, so SetFocus then changes nothing and Focused is
    // false.
    return dynamic_cast<TForm*>(root);
}

void TControl::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Changed();
}

void TControl::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    Changed();
}

bool TControl::Showing() const {
    return visible_ && (!parent_ || parent_->Showing());
}

bool TControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_)
            return false;
    return Showing();
}

void TControl::SetFocus() {
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (TForm* form = OwnerForm())
        form->FocusChanged(this);
}

bool TControl::Focused() {
    TForm* form = OwnerForm();
    return form && form->ActiveControl() == this;
}

void TControl::Changed() const {
    if (view_hook_)
        view_hook_();
}

void Fire(const TNotifyEvent& event) {
    if (event)
        Application().RunEvent(event);
}

} // namespace form
