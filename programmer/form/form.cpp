/*
 * Holds the window's caption, shown state and focused control, calling Changed after each update.
 */
#include "form.h"

namespace form {

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    Changed();
}

void TForm::FocusChanged(TControl* to) {
    if (to == active_)
        return;
    TControl* from = active_;
    active_ = to;
    // The exiting_ guard stops a focus change made inside OnExit from running another exit, and
    // active_ is set first so that change wins.
    if (from && !exiting_) {
        exiting_ = true;
        Fire(from->OnExit);
        exiting_ = false;
    }
    Changed();
}

void TForm::Show() {
    shown_ = true;
    Changed();
}

void TForm::Close() {
    shown_ = false;
    Changed();
}

} // namespace form
