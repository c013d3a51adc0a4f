#pragma once

#include "control.h"

#include <string>

namespace form {

// A titled frame around other controls.
class TGroupBox : public TControl {
public:
    std::string Caption;
};

// A caption beside a field, or the unit after it.
class TLabel : public TControl {
public:
    std::string Caption;
};

} // namespace form
