#pragma once

#include "control.h"

#include <string>

namespace form {

// Setting Checked to a new value, from code or by a click, runs OnClick.
class TCheckBox : public TControl {
public:
    std::string Caption;
    TNotifyEvent OnClick;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    void UserClick() { SetChecked(!checked_); }

private:
    bool checked_ = false;
};

} // namespace form
