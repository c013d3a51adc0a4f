#pragma once

#include "port_access.h"
#include "port_claim.h"
#include "port_io.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// The parallel ports through the kernel's ppdev interface: LPT 1 (0x378) on /dev/parport0,
// LPT 2 (0x278) on /dev/parport1. Each device that opens is claimed for the whole run, so no
// other driver moves the cable's lines between two transfers.
//
// A port's data register is reached by its base address, the status register by base + 1 and
// the control register by base + 2; values pass unchanged, as the PC registers hold them. A
// port whose device is not open reads as one with nothing attached (all ones) and ignores
// writes.
class PpdevPorts : public PortAccess, public PortIo, public PortClaim {
public:
    PpdevPorts();
    PpdevPorts(std::string lpt1_device, std::string lpt2_device);
    ~PpdevPorts() override;

    PpdevPorts(const PpdevPorts&) = delete;
    PpdevPorts& operator=(const PpdevPorts&) = delete;

    // Succeeds when at least one of the two devices could be opened and claimed.
    bool Open() override;
    void Close() override;
    std::string FailureReason() const override { return failure_reason_; }

    bool Claim(int base) override;
    void Release() override {}

    std::uint8_t In(int port) override;
    void Out(int port, std::uint8_t value) override;

    // The last register access the kernel refused, empty while every one succeeded.
    const std::string& LastIoError() const { return io_error_; }

private:
    struct Device {
        int base;
        std::string path;
        int fd = -1;
    };

    // Opens and claims the device; on failure returns why, for the user.
    static std::string Claim(Device& device);
    Device* OpenDeviceAt(int base);
    bool Access(Device& device, unsigned long request, std::uint8_t& value);

    std::array<Device, 2> devices_;
    std::string failure_reason_;
    std::string io_error_;
};

} // namespace platform
