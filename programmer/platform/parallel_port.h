#pragma once

#include <cstdint>
#include <stdexcept>

namespace platform {

// A register access that the port refused: what the lines hold is then unknown, so a transfer
// cannot go on.
struct PortError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The three registers of a claimed parallel port, as the programming cable uses them. Values
// pass unchanged, as the PC's registers hold them. An access that the port refuses, or one made
// after the port was let go, throws PortError.
class ParallelPort {
public:
    virtual ~ParallelPort() = default;

    virtual void WriteData(std::uint8_t value) = 0;
    virtual void WriteControl(std::uint8_t value) = 0;
    virtual std::uint8_t ReadStatus() = 0;
};

} // namespace platform
