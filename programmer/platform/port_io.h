#pragma once

#include <cstdint>

namespace platform {

// Byte-wide access to I/O ports by their PC address, as the cable's registers are known.
class PortIo {
public:
    virtual ~PortIo() = default;

    virtual std::uint8_t In(int port) = 0;
    virtual void Out(int port, std::uint8_t value) = 0;
};

} // namespace platform
