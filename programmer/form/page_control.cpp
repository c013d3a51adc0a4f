/*
 * Tracks a page control's tab sheets and its active page, and refuses a user's page switch when
 * the focused field's exit pulls the focus back.
 */
#include "page_control.h"

#include "form.h"

namespace form {

namespace {

bool Contains(const TControl* container, const TControl* control) {
    // Walks up the parents, so a control counts as inside itself and a null control is inside
    // nothing.
    for (; control; control = control->Parent())
        if (control == container)
            return true;
    return false;
}

} // namespace

void TTabSheet::SetTabVisible(bool visible) {
    tab_visible_ = visible;
    Changed();
}

bool TTabSheet::Showing() const {
    const auto* pages = dynamic_cast<const TPageControl*>(Parent());
    return TControl::Showing() && pages && pages->ActivePage() == this;
}

void TPageControl::AddPage(TTabSheet& page) {
    page.SetParent(this);
    pages_.push_back(&page);
    // The first page added becomes active.
    if (!active_)
        active_ = &page;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    active_ = page;
    Changed();
}

bool TPageControl::UserSelectPage(TTabSheet* page) {
    if (page == active_)
        return true;
    TForm* form = OwnerForm();
    // The focus moves to the page control itself so the field runs OnExit; if the focus is still
    // on the old page afterwards, the switch is refused.
    if (form && Contains(active_, form->ActiveControl())) {
        form->FocusChanged(this);
        if (Contains(active_, form->ActiveControl()))
            return false;
    }
    SetActivePage(page);
    return true;
}

} // namespace form
