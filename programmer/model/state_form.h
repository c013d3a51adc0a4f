#pragma once

#include "form.h"
#include "programmer_state.h"
#include "progress_bar.h"

namespace model {

// The small window that shows how far a transfer to or from the pager has come.
class TState_Form : public form::TForm {
public:
    TState_Form();

    form::TProgressBar ProgressBar1;
};

} // namespace model
