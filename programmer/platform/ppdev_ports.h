#pragma once

#include "port_access.h"
#include "port_claim.h"
#include "ppdev_port.h"
#include "ppdev_system.h"
#include "timed_claim.h"

#include <array>
#include <memory>
#include <string>

namespace platform {

// The parallel ports through the kernel's ppdev interface: LPT 1 on /dev/parport0, LPT 2 on
// /dev/parport1. A port is held only while a command uses it: the command claims it, which
// opens its device, and releases it, which closes the device again, so that printers and other
// drivers have the port between commands. The registers a claim gives stay valid as long as
// the ports; an access the kernel refuses, or one to a port not claimed, throws PortError.
class PpdevPorts : public PortAccess, public PortClaim {
public:
    // The device nodes of LPT 1 and LPT 2.
    static constexpr const char* lpt1_device = "/dev/parport0";
    static constexpr const char* lpt2_device = "/dev/parport1";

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

    // Opens and claims the device of LPT `lpt`, waiting no longer than the patience while
    // another driver holds it.
    ParallelPort* Claim(int lpt) override;
    void Release() override;

private:
    // The descriptor that holds the device's port, or -1 with the reason in failure_reason_.
    int OpenAndClaim(const std::string& path);
    void LetGo(int descriptor);

    std::shared_ptr<PpdevSystem> system_;
    // LPT 1 and LPT 2.
    std::array<PpdevPort, 2> ports_;
    ClaimPatience patience_;
    std::string failure_reason_;
    PpdevPort* claimed_ = nullptr;
};

} // namespace platform
