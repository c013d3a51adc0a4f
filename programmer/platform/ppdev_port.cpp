/*
 * Carries out each register read or write of one port as a ppdev ioctl on the descriptor that
 * holds it.
 */
#include "ppdev_port.h"

#include <cstring>
#include <linux/ppdev.h>
#include <sys/ioctl.h>

namespace platform {

void PpdevPort::WriteData(std::uint8_t value) {
    Access(PPWDATA, value);
}

void PpdevPort::WriteControl(std::uint8_t value) {
    Access(PPWCONTROL, value);
}

std::uint8_t PpdevPort::ReadStatus() {
    std::uint8_t value = 0;
    Access(PPRSTATUS, value);
    return value;
}

// The byte goes by reference because the same buffer carries the value to write or receives the
// status read.
void PpdevPort::Access(unsigned long request, std::uint8_t& value) {
    if (descriptor_ < 0)
        throw PortError(path_ + ": the port is not claimed");
    if (const int error = system_->Ioctl(descriptor_, request, &value); error != 0)
        throw PortError(path_ + ": " + std::strerror(error));
}

} // namespace platform
