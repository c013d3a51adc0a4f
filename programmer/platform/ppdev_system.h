#pragma once

#include <string>
#include <thread>

namespace platform {

// The kernel's ppdev interface, as the parallel ports use it; tests put a stand-in in its place.
class PpdevSystem {
public:
    virtual ~PpdevSystem() = default;

    // A descriptor of the device node, or the errno of the refusal as a negative number.
    virtual int Open(const std::string& path) = 0;
    // Closing a descriptor also lets go of a claim it holds or waits for.
    virtual void Close(int descriptor) = 0;
    // 0, or the errno of the refusal. PPCLAIM waits for as long as another driver holds the port.
    virtual int Ioctl(int descriptor, unsigned long request, void* argument) = 0;
    // Breaks off the wait of a PPCLAIM that `claimer` has under way: it ends with EINTR.
    virtual void Interrupt(std::thread& claimer) = 0;
    // The driver that holds the device's port, as the kernel tells it; empty when the port is
    // free or the kernel does not say.
    virtual std::string Holder(const std::string& path) = 0;
};

// The real ppdev through the system calls. A claim's wait is broken off by a signal sent to the
// thread that waits.
class LinuxPpdev : public PpdevSystem {
public:
    int Open(const std::string& path) override;
    void Close(int descriptor) override;
    int Ioctl(int descriptor, unsigned long request, void* argument) override;
    void Interrupt(std::thread& claimer) override;
    std::string Holder(const std::string& path) override;

    // Lets the calling thread's blocking system calls be broken off by Interrupt.
    static void AcceptInterrupts();
};

} // namespace platform
