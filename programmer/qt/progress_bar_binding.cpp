/*
 * Copies the model bar's range and position to the Qt bar and paints it straight away when it is
 * visible.
 */
#include "progress_bar_binding.h"

namespace qt_skin {

ProgressBarBinding::ProgressBarBinding(form::TProgressBar& bar, QProgressBar& widget)
    : ControlBinding(bar, widget), bar_(bar), widget_(widget) {
    widget_.setTextVisible(false);
    Refresh();
}

void ProgressBarBinding::RefreshKind() {
    // Range first, so the value is not clamped by the old range.
    widget_.setRange(bar_.Min(), bar_.Max());
    widget_.setValue(bar_.Position());
    if (widget_.isVisible())
        widget_.repaint();
}

} // namespace qt_skin
