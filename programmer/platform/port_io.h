#pragma once

#include <cstdint>
#include <stdexcept>

namespace platform {

// A register access that the port refused: what the lines hold is then unknown, so a transfer
// cannot go on.
struct PortError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Byte-wide access to I/O ports by their PC address, as the cable's registers are known.
class PortIo {
public:
    virtual ~PortIo() = default;

    virtual std::uint8_t In(int port) = 0;
    virtual void Out(int port, std::uint8_t value) = 0;
};

} // namespace platform
