/*
 * Sets Refresh as the model control's view hook while the binding lives and clears it in the
 * destructor, so the model never calls a destroyed binding.
 */
#include "control_binding.h"

#include "screen_font.h"

#include <QSignalBlocker>

namespace qt_skin {

ControlBinding::ControlBinding(form::TControl& control, QWidget& widget)
    : control_(control), widget_(widget) {
    control_.SetViewHook([this] { Refresh(); });
}

ControlBinding::~ControlBinding() {
    control_.SetViewHook(nullptr);
}

void ControlBinding::Refresh() {
    const QSignalBlocker blocker(&widget_);
    widget_.setEnabled(control_.Enabled());
    if (ShowsOwnVisibility())
        widget_.setVisible(control_.Visible());
    widget_.setToolTip(control_.ShowHint ? QString::fromLatin1(control_.Hint) : QString());
    const QFont font =
        screen_fonts::ScreenFont(control_.Font.Name, control_.Font.Height, control_.Font.Bold);
    if (widget_.font() != font)
        widget_.setFont(font);
    // RefreshKind runs last, still under the signal blocker, so its setters emit no signals
    // either.
    RefreshKind();
}

} // namespace qt_skin
