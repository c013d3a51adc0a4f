#include "ppdev_ports.h"

#include "port_base.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint8_t nothing_attached = 0xFF;

std::string ErrorText(int error) {
    return std::strerror(error);
}

std::string OpenFailure(const std::string& path, int error) {
    switch (error) {
    case ENOENT:
        return path + ": no such device (no parallel port, or the ppdev module is not loaded)";
    case EACCES:
    case EPERM:
        return path + ": permission denied (the user must be a member of group lp)";
    case ENXIO:
    case ENODEV:
        return path + ": no parallel port behind this device";
    default:
        return path + ": " + ErrorText(error);
    }
}

std::string ClaimFailure(const std::string& path, int error) {
    switch (error) {
    case ENXIO:
    case ENODEV:
        return path + ": no parallel port behind this device";
    case ENOTTY:
    case EINVAL:
        return path + ": not a parallel port device";
    default:
        return path + ": cannot claim the port: " + ErrorText(error);
    }
}

// The driver that holds the port right now, as the parport layer tells it; empty when the
// port is free or the kernel does not say. A claim while another driver holds the port would
// block until that one lets go, so a held port is reported as busy instead.
std::string CurrentHolder(const std::string& device_path) {
    const auto name = std::filesystem::path(device_path).filename().string();
    std::ifstream active("/proc/sys/dev/parport/" + name + "/devices/active");
    std::string holder;
    if (!(active >> holder) || holder == "none")
        return {};
    return holder;
}

} // namespace

PpdevPorts::PpdevPorts() : PpdevPorts("/dev/parport0", "/dev/parport1") {}

PpdevPorts::PpdevPorts(std::string lpt1_device, std::string lpt2_device)
    : devices_{Device{lpt1_base, std::move(lpt1_device)},
               Device{lpt2_base, std::move(lpt2_device)}} {}

PpdevPorts::~PpdevPorts() {
    Close();
}

bool PpdevPorts::Open() {
    Close();
    failure_reason_.clear();
    bool any_open = false;
    for (Device& device : devices_) {
        const std::string failure = Claim(device);
        if (failure.empty()) {
            any_open = true;
            continue;
        }
        if (!failure_reason_.empty())
            failure_reason_ += "; ";
        failure_reason_ += failure;
    }
    if (any_open)
        failure_reason_.clear();
    return any_open;
}

std::string PpdevPorts::Claim(Device& device) {
    const int fd = ::open(device.path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return OpenFailure(device.path, errno);
    if (const std::string holder = CurrentHolder(device.path); !holder.empty()) {
        ::close(fd);
        return device.path + ": busy, the port is in use by " + holder;
    }
    if (::ioctl(fd, PPCLAIM) != 0) {
        const int error = errno;
        ::close(fd);
        return ClaimFailure(device.path, error);
    }
    device.fd = fd;
    return {};
}

void PpdevPorts::Close() {
    for (Device& device : devices_) {
        if (device.fd < 0)
            continue;
        if (::ioctl(device.fd, PPRELEASE) != 0)
            io_error_ = device.path + ": " + ErrorText(errno);
        ::close(device.fd);
        device.fd = -1;
    }
}

bool PpdevPorts::Claim(int base) {
    return OpenDeviceAt(base) != nullptr;
}

std::uint8_t PpdevPorts::In(int port) {
    std::uint8_t value = nothing_attached;
    if (Device* device = OpenDeviceAt(port - 1); device && !Access(*device, PPRSTATUS, value))
        return nothing_attached;
    return value;
}

void PpdevPorts::Out(int port, std::uint8_t value) {
    if (Device* data_device = OpenDeviceAt(port))
        Access(*data_device, PPWDATA, value);
    else if (Device* control_device = OpenDeviceAt(port - 2))
        Access(*control_device, PPWCONTROL, value);
}

PpdevPorts::Device* PpdevPorts::OpenDeviceAt(int base) {
    for (Device& device : devices_)
        if (device.base == base && device.fd >= 0)
            return &device;
    return nullptr;
}

bool PpdevPorts::Access(Device& device, unsigned long request, std::uint8_t& value) {
    if (::ioctl(device.fd, request, &value) == 0)
        return true;
    io_error_ = device.path + ": " + ErrorText(errno);
    return false;
}

} // namespace platform
