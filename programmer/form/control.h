#pragma once

#include "events.h"

#include <functional>
#include <string>

namespace form {

class TForm;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // pixels; negative means character height, as 8 point at 96 dpi
    bool Bold = false;
};

// Base of every control: placement in its parent, enabled and visible state, hint, font and
// focus. A skin that shows the control registers one view hook to hear of every change.
class TControl {
public:
    TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    std::string Name;
    std::string Hint;
    bool ShowHint = false;
    bool TabStop = true;
    TFont Font;
    TNotifyEvent OnExit;

    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent) { parent_ = parent; }
    TForm* OwnerForm();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // Visible itself and inside containers that are all shown.
    virtual bool Showing() const;
    bool CanFocus() const;
    // Moves the focus here; a greyed control or one not shown refuses with EInvalidOperation.
    void SetFocus();
    bool Focused();

    void SetViewHook(std::function<void()> hook) { view_hook_ = std::move(hook); }

protected:
    // Tells the skin that something it shows has changed.
    void Changed() const;

private:
    TControl* parent_ = nullptr;
    bool enabled_ = true;
    bool visible_ = true;
    std::function<void()> view_hook_;
};

// Runs an event handler at an event boundary (see TApplication::RunEvent).
void Fire(const TNotifyEvent& event);

} // namespace form
