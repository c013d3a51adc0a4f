#pragma once

#include "events.h"

#include <functional>
#include <string>
#include <vector>

namespace form {

// An entry of the main menu: a command, a submenu or a separator ("-").
class TMenuItem {
public:
    std::string Name;
    std::string Caption;
    TNotifyEvent OnClick;
    std::vector<TMenuItem*> Items;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool IsSeparator() const { return Caption == "-"; }

    // The user chose the command; a greyed command does nothing.
    void UserClick();

    void SetViewHook(std::function<void()> hook) { view_hook_ = std::move(hook); }

private:
    void Changed() const;

    bool enabled_ = true;
    bool checked_ = false;
    std::function<void()> view_hook_;
};

} // namespace form
