#pragma once

#include "control_binding.h"
#include "progress_bar.h"

#include <QProgressBar>

namespace qt_skin {

// The transfer's progress. The transfers busy-wait on the GUI thread, so every change is
// painted at once rather than left to the event loop.
class ProgressBarBinding : public ControlBinding {
public:
    ProgressBarBinding(form::TProgressBar& bar, QProgressBar& widget);

protected:
    void RefreshKind() override;

private:
    form::TProgressBar& bar_;
    QProgressBar& widget_;
};

} // namespace qt_skin
