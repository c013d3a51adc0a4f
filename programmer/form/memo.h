#pragma once

#include "control.h"

#include <string>
#include <vector>

namespace form {

// A multi-line box; the programmer uses it as its log, only ever adding lines at the end.
class TMemo : public TControl {
public:
    bool ReadOnly = true;

    const std::vector<std::string>& Lines() const { return lines_; }
    void Append(const std::string& line);

private:
    std::vector<std::string> lines_;
};

} // namespace form
