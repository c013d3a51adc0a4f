/*
 * Keeps a bar's position clamped between Min and Max, clamping again whenever either bound moves.
 */
#include "progress_bar.h"

#include <algorithm>

namespace form {

void TProgressBar::SetMin(int value) {
    min_ = value;
    SetPosition(position_);
}

void TProgressBar::SetMax(int value) {
    max_ = value;
    SetPosition(position_);
}

void TProgressBar::SetPosition(int value) {
    position_ = std::clamp(value, min_, std::max(min_, max_));
    Changed();
}

void TProgressBar::StepIt() {
    int next = position_ + step_;
    // Wraps past Max: with Min 0, Max 100, position 95 and Step 10, the next value is 105, then 0
    // + 105 % 100 = 5.
    if (next > max_ && max_ > min_)
        next = min_ + (next - min_) % (max_ - min_);
    SetPosition(next);
}

void TProgressBar::StepBy(int delta) {
    SetPosition(position_ + delta);
}

} // namespace form
