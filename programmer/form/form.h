#pragma once

#include "control.h"

#include <string>

namespace form {

// A top-level window: caption, place and size, and which control holds the focus.
class TForm : public TControl {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    int Left = 0;
    int Top = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;

    bool Showing() const override { return true; }

    TControl* ActiveControl() const { return active_; }
    // The focus moved to `to` (by the user or by code): the control that had it runs its
    // OnExit. A control that takes the focus back during its exit keeps it.
    void FocusChanged(TControl* to);

    void Show();
    void Close();
    bool IsShown() const { return shown_; }

private:
    std::string caption_;
    TControl* active_ = nullptr;
    bool exiting_ = false;
    bool shown_ = false;
};

} // namespace form
