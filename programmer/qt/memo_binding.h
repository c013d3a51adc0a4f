#pragma once

#include "control_binding.h"
#include "memo.h"

#include <QPlainTextEdit>

namespace qt_skin {

// The log at the foot of the window: red, read-only, showing its newest line.
class MemoBinding : public ControlBinding {
public:
    MemoBinding(form::TMemo& memo, QPlainTextEdit& box);

protected:
    void RefreshKind() override;

private:
    form::TMemo& memo_;
    QPlainTextEdit& box_;
    std::size_t lines_shown_ = 0;
};

} // namespace qt_skin
