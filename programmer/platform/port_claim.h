#pragma once

#include "parallel_port.h"

#include <string>

namespace platform {

// Holds one parallel port for the length of a command, so that no other driver moves the
// cable's lines while the programmer drives them.
class PortClaim {
public:
    virtual ~PortClaim() = default;

    // Takes LPT `lpt` (1 or 2) and gives its registers, which work until Release; null when the
    // port cannot be had, soon enough for the window to stay responsive.
    virtual ParallelPort* Claim(int lpt) = 0;
    // Lets the port go again; the lines stay as they were left.
    virtual void Release() = 0;
    // Why the last Claim failed, for the user.
    virtual std::string FailureReason() const = 0;
};

} // namespace platform
