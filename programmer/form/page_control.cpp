#include "page_control.h"

namespace form {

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
    if (!active_)
        active_ = &page;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    active_ = page;
    Changed();
}

} // namespace form
