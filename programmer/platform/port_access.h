#pragma once

#include <string>

namespace platform {

// Access to the parallel ports, opened once when the programmer starts and closed on exit.
class PortAccess {
public:
    virtual ~PortAccess() = default;

    // True when at least one port can be used for the programming cable.
    virtual bool Open() = 0;
    virtual void Close() = 0;

    // Why the last Open failed (no device node, no permission, port busy), for the user.
    virtual std::string FailureReason() const = 0;
};

} // namespace platform
