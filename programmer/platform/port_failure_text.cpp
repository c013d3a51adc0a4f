/*
 * Turns the errno of a failed open or claim of a ppdev device node, or a claim that timed out,
 * into one line for the user that starts with the node's path. The open and claim texts pick a
 * message by errno and fall back to the C library's text for any other code. The busy text names
 * the holding driver when one is known and states the wait in milliseconds.
 */
#include "port_failure_text.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string ErrorText(int error) {
    return std::strerror(error);
}

// ENXIO and ENODEV give this same text whether the open or the claim returned them.
std::string NoPortBehind(const std::string& path) {
    return path + ": no parallel port behind this device node";
}

} // namespace

std::string OpenFailure(const std::string& path, int error) {
    switch (error) {
    case ENOENT:
        return path + ": no such device node (no parallel port, or the ppdev module is not loaded: "
                      "sudo modprobe ppdev)";
    case EACCES:
    case EPERM:
        return path +
               ": permission denied (the user must be a member of group lp: sudo adduser $USER "
               "lp, then log in again)";
    case ENXIO:
    case ENODEV:
        return NoPortBehind(path);
    case EBUSY:
        return path + ": busy, the device is in use";
    default:
        return path + ": " + ErrorText(error);
    }
}

std::string ClaimFailure(const std::string& path, int error) {
    switch (error) {
    case ENXIO:
    case ENODEV:
        return NoPortBehind(path);
    case ENOTTY:
    case EINVAL:
        return path + ": not a parallel port device";
    default:
        return path + ": cannot claim the port: " + ErrorText(error);
    }
}

std::string BusyFailure(const std::string& path, const std::string& holder,
                        std::chrono::milliseconds waited) {
    // An empty holder gives "another driver"; "lp" gives "another driver (lp)".
    const std::string by = holder.empty() ? "another driver" : "another driver (" + holder + ")";
    return path + ": busy, the port is held by " + by + " and was not let go within " +
           std::to_string(waited.count()) + " ms; try again when it is free";
}

} // namespace platform
