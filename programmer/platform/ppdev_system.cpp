#include "ppdev_system.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/ppdev.h>
#include <mutex>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

namespace {

int InterruptSignal() {
    return SIGRTMIN;
}

// The signal only has to end the system call it arrives in; the handler does nothing. It is
// installed before any signal is sent, so that no signal can end the program instead.
void IgnoreInterrupt(int) {}

void InstallInterruptHandler() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action = {};
        action.sa_handler = IgnoreInterrupt;
        sigemptyset(&action.sa_mask);
        // Without SA_RESTART: the interrupted call returns EINTR instead of waiting on.
        ::sigaction(InterruptSignal(), &action, nullptr);
    });
}

} // namespace

int LinuxPpdev::Open(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    return descriptor >= 0 ? descriptor : -errno;
}

void LinuxPpdev::Close(int descriptor) {
    ::close(descriptor);
}

int LinuxPpdev::Ioctl(int descriptor, unsigned long request, void* argument) {
    if (request == PPCLAIM)
        AcceptInterrupts();
    return ::ioctl(descriptor, request, argument) == 0 ? 0 : errno;
}

void LinuxPpdev::Interrupt(std::thread& claimer) {
    InstallInterruptHandler();
    ::pthread_kill(claimer.native_handle(), InterruptSignal());
}

std::string LinuxPpdev::Holder(const std::string& path) {
    const auto port = std::filesystem::path(path).filename().string();
    std::ifstream active("/proc/sys/dev/parport/" + port + "/devices/active");
    std::string holder;
    if (!(active >> holder) || holder == "none")
        return {};
    return holder;
}

void LinuxPpdev::AcceptInterrupts() {
    InstallInterruptHandler();
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, InterruptSignal());
    ::pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

} // namespace platform
