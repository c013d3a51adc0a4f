#pragma once

#include "control.h"

namespace form {

// A horizontal progress bar; it only moves forward, as the transfers step it.
class TProgressBar : public TControl {
public:
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    int Step() const { return step_; }

    void SetMin(int value);
    void SetMax(int value);
    void SetPosition(int value);
    void SetStep(int value) { step_ = value; }

    // Advances by Step, starting again from Min once it runs past Max.
    void StepIt();
    // Advances by delta and stops at Max.
    void StepBy(int delta);

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};

} // namespace form
