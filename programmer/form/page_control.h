#pragma once

#include "control.h"

#include <string>
#include <vector>

namespace form {

class TPageControl;

// One page of a page control; it shows only while it is the active page.
class TTabSheet : public TControl {
public:
    std::string Caption;

    bool TabVisible() const { return tab_visible_; }
    void SetTabVisible(bool visible);
    bool Showing() const override;

private:
    bool tab_visible_ = true;
};

class TPageControl : public TControl {
public:
    void AddPage(TTabSheet& page);
    const std::vector<TTabSheet*>& Pages() const { return pages_; }

    TTabSheet* ActivePage() const { return active_; }
    void SetActivePage(TTabSheet* page);

    // The user picks another page. The field focused on the page shown is left first; if its
    // exit takes the focus back, the page stays and false is returned.
    bool UserSelectPage(TTabSheet* page);

private:
    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
};

} // namespace form
