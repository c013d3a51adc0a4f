#pragma once

#include "port_access.h"
#include "port_claim.h"
#include "port_io.h"
#include "ppdev_system.h"
#include "timed_claim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The parallel ports through the kernel's ppdev interface: LPT 1 (0x378) on /dev/parport0,
// LPT 2 (0x278) on /dev/parport1. A port is held only while a command uses it: the command
// claims it, which opens its device, and releases it, which closes the device again, so that
// printers and other drivers have the port between commands.
//
// The data register of the claimed port is reached by its base address, the status register by
// base + 1 and the control register by base + 2; values pass unchanged, as the PC registers
// hold them. An access the kernel refuses, or one to a port not claimed, throws PortError.
class PpdevPorts : public PortAccess, public PortIo, public PortClaim {
public:
    PpdevPorts();
    PpdevPorts(std::shared_ptr<PpdevSystem> system, std::string lpt1_device,
               std::string lpt2_device, ClaimPatience patience = {});
    ~PpdevPorts() override;

    PpdevPorts(const PpdevPorts&) = delete;
    PpdevPorts& operator=(const PpdevPorts&) = delete;

    // Succeeds when a device can be opened and claimed; the claim is let go at once.
    bool Open() override;
    // Lets go of a port still claimed.
    void Close() override;
    // Why the last Open or Claim failed, for the user.
    std::string FailureReason() const override { return failure_reason_; }

    // Opens and claims the device of the port at `base`, waiting no longer than the patience
    // while another driver holds it.
    bool Claim(int base) override;
    void Release() override;

    std::uint8_t In(int port) override;
    void Out(int port, std::uint8_t value) override;

private:
    struct Device {
        int base;
        std::string path;
    };

    // The descriptor that holds the device's port, or -1 with the reason in failure_reason_.
    int OpenAndClaim(const Device& device);
    void LetGo(int descriptor);
    void Access(int port, int register_offset, unsigned long request, std::uint8_t& value);

    std::shared_ptr<PpdevSystem> system_;
    std::array<Device, 2> devices_;
    ClaimPatience patience_;
    std::string failure_reason_;
    const Device* claimed_ = nullptr;
    int claimed_descriptor_ = -1;
};

} // namespace platform
