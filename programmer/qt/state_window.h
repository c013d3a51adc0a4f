#pragma once

#include "skin.h"
#include "state_form.h"

#include <QWidget>

namespace qt_skin {

// The small progress window of the transfers. A transfer runs on the GUI thread, so the
// window is painted as soon as it is shown and the bar at every step.
class StateWindow : public QWidget {
public:
    StateWindow(model::TState_Form& form, QWidget* owner);
    ~StateWindow() override;

    QProgressBar* Bar() const { return bar_; }

private:
    void RefreshForm();

    model::TState_Form& form_;
    Skin skin_;
    QProgressBar* bar_;
};

} // namespace qt_skin
