/*
 * Simulates ppdev device nodes in memory behind one mutex. Open hands out descriptors from 10
 * upward without reuse. Ioctl routes claim and release through the port's owner and sends every
 * other request to the cable as a one-byte register access. A claim blocks on the condition
 * variable until the port is free or an interrupt arrives, and Close, LetGo, release and Interrupt
 * all notify it.
 */
#include "fake_ppdev.h"

#include <cerrno>
#include <linux/ppdev.h>
#include <sys/ioctl.h>

namespace link_sim {

using namespace std::chrono_literals;

void FakePpdev::AddNode(const std::string& path, Node node) {
    std::lock_guard lock(mutex_);
    // Replacing a node also clears any owner it had.
    ports_[path] = Port{std::move(node), std::nullopt};
}

void FakePpdev::LetGo(const std::string& path) {
    std::lock_guard lock(mutex_);
    ports_.at(path).node.held_by_another_driver = false;
    changed_.notify_all();
}

int FakePpdev::Open(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto port = ports_.find(path);
    if (port == ports_.end())
        return -ENOENT;
    // Open fails with a negated errno, while claim and register errors come back positive.
    if (port->second.node.open_error != 0)
        return -port->second.node.open_error;
    descriptors_[next_descriptor_] = path;
    return next_descriptor_++;
}

void FakePpdev::Close(int descriptor) {
    std::lock_guard lock(mutex_);
    Port& port = ports_.at(descriptors_.at(descriptor));
    if (port.owner == descriptor)
        port.owner.reset();
    descriptors_.erase(descriptor);
    changed_.notify_all();
}

int FakePpdev::Ioctl(int descriptor, unsigned long request, void* argument) {
    std::unique_lock lock(mutex_);
    Port& port = ports_.at(descriptors_.at(descriptor));
    switch (request) {
    case PPCLAIM:
        return Claim(lock, descriptor);
    case PPRELEASE:
        if (port.owner != descriptor)
            return EINVAL;
        port.owner.reset();
        changed_.notify_all();
        return 0;
    default:
        // Any other request reads or writes the one byte behind argument.
        return RegisterAccess(descriptor, request, *static_cast<std::uint8_t*>(argument));
    }
}

int FakePpdev::Claim(std::unique_lock<std::mutex>& lock, int descriptor) {
    Port& port = ports_.at(descriptors_.at(descriptor));
    if (port.node.claim_error != 0)
        return port.node.claim_error;
    ++waiting_claims_;
    // wait releases the mutex, so Close, LetGo and Interrupt can run while the claim sleeps.
    changed_.wait(
        lock, [&] { return PortFree(port) || (interrupts_ > 0 && !port.node.deaf_to_interrupts); });
    --waiting_claims_;
    if (!PortFree(port)) {
        // If the claim wakes for an interrupt while the port is still taken, it uses up that
        // interrupt and returns EINTR; a free port wins even when an interrupt is pending.
        --interrupts_;
        return EINTR;
    }
    port.owner = descriptor;
    return 0;
}

int FakePpdev::RegisterAccess(int descriptor, unsigned long request, std::uint8_t& value) {
    Port& port = ports_.at(descriptors_.at(descriptor));
    if (port.owner != descriptor)
        return EINVAL;
    std::optional<std::size_t>& good_accesses = port.node.register_accesses_before_failure;
    // The count is compared before it is decremented, so with 2 the first two accesses pass and
    // the third fails. Setting it back to 0 keeps every later access failing rather than letting
    // it wrap.
    if (good_accesses && (*good_accesses)-- == 0) {
        good_accesses = 0;
        return EIO;
    }
    platform::ParallelPort* cable = port.node.cable;
    switch (request) {
    case PPRSTATUS:
        // With no cable, status reads as all ones and writes vanish.
        value = cable ? cable->ReadStatus() : 0xFF;
        return 0;
    case PPWDATA:
        if (cable)
            cable->WriteData(value);
        return 0;
    case PPWCONTROL:
        if (cable)
            cable->WriteControl(value);
        return 0;
    default:
        return ENOTTY;
    }
}

void FakePpdev::Interrupt(std::thread&) {
    std::lock_guard lock(mutex_);
    // A signal that finds no claim waiting ends nothing.
    if (waiting_claims_ > interrupts_)
        ++interrupts_;
    changed_.notify_all();
}

std::string FakePpdev::Holder(const std::string& path) {
    std::lock_guard lock(mutex_);
    const Port& port = ports_.at(path);
    return port.node.held_by_another_driver ? port.node.holder : std::string();
}

bool FakePpdev::Claimed(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return ports_.at(path).owner.has_value();
}

int FakePpdev::OpenDescriptors() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(descriptors_.size());
}

int FakePpdev::WaitingClaims() const {
    std::lock_guard lock(mutex_);
    return waiting_claims_;
}

bool FakePpdev::WaitUntilAllClosed() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [this] { return descriptors_.empty(); });
}

} // namespace link_sim
