#include "ppdev_ports.h"

#include "port_base.h"
#include "port_failure_text.h"

#include <cstring>
#include <linux/ppdev.h>
#include <sstream>
#include <sys/ioctl.h>

namespace platform {

namespace {

constexpr int data_register = 0;
constexpr int status_register = 1;
constexpr int control_register = 2;

std::string Hex(int value) {
    std::ostringstream text;
    text << "0x" << std::hex << value;
    return text.str();
}

} // namespace

PpdevPorts::PpdevPorts()
    : PpdevPorts(std::make_shared<LinuxPpdev>(), "/dev/parport0", "/dev/parport1") {}

PpdevPorts::PpdevPorts(std::shared_ptr<PpdevSystem> system, std::string lpt1_device,
                       std::string lpt2_device, ClaimPatience patience)
    : system_(std::move(system)), devices_{Device{lpt1_base, std::move(lpt1_device)},
                                           Device{lpt2_base, std::move(lpt2_device)}},
      patience_(patience) {}

PpdevPorts::~PpdevPorts() {
    Release();
}

bool PpdevPorts::Open() {
    Release();
    std::string reasons;
    for (const Device& device : devices_) {
        if (const int descriptor = OpenAndClaim(device); descriptor >= 0) {
            LetGo(descriptor);
            return true;
        }
        reasons += (reasons.empty() ? "" : "; ") + failure_reason_;
    }
    failure_reason_ = reasons;
    return false;
}

void PpdevPorts::Close() {
    Release();
}

bool PpdevPorts::Claim(int base) {
    Release();
    for (const Device& device : devices_) {
        if (device.base != base)
            continue;
        claimed_descriptor_ = OpenAndClaim(device);
        if (claimed_descriptor_ < 0)
            return false;
        claimed_ = &device;
        return true;
    }
    failure_reason_ = "no parallel port at " + Hex(base);
    return false;
}

void PpdevPorts::Release() {
    if (!claimed_)
        return;
    LetGo(claimed_descriptor_);
    claimed_ = nullptr;
    claimed_descriptor_ = -1;
}

void PpdevPorts::LetGo(int descriptor) {
    // Closing lets go of the port even when the release itself is refused.
    system_->Ioctl(descriptor, PPRELEASE, nullptr);
    system_->Close(descriptor);
}

int PpdevPorts::OpenAndClaim(const Device& device) {
    const int descriptor = system_->Open(device.path);
    if (descriptor < 0) {
        failure_reason_ = OpenFailure(device.path, -descriptor);
        return -1;
    }
    const ClaimOutcome outcome = ClaimWithin(system_, descriptor, patience_);
    switch (outcome.end) {
    case ClaimOutcome::End::Claimed:
        failure_reason_.clear();
        return descriptor;
    case ClaimOutcome::End::Refused:
        failure_reason_ = ClaimFailure(device.path, outcome.error);
        return -1;
    case ClaimOutcome::End::Busy:
        failure_reason_ = BusyFailure(device.path, system_->Holder(device.path), patience_.wait);
        return -1;
    }
    return -1;
}

std::uint8_t PpdevPorts::In(int port) {
    std::uint8_t value = 0;
    Access(port, status_register, PPRSTATUS, value);
    return value;
}

void PpdevPorts::Out(int port, std::uint8_t value) {
    if (claimed_ && port == claimed_->base + control_register)
        Access(port, control_register, PPWCONTROL, value);
    else
        Access(port, data_register, PPWDATA, value);
}

void PpdevPorts::Access(int port, int register_offset, unsigned long request, std::uint8_t& value) {
    if (!claimed_ || port != claimed_->base + register_offset)
        throw PortError("no claimed parallel port has a register at " + Hex(port) +
                        " for this access");
    if (const int error = system_->Ioctl(claimed_descriptor_, request, &value); error != 0)
        throw PortError(claimed_->path + ": " + std::strerror(error));
}

} // namespace platform
