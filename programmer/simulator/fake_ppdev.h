#pragma once

#include "parallel_port.h"
#include "ppdev_system.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace link_sim {

// The kernel's ppdev as the tests and the benchmark want it: device nodes that are missing or
// refuse the user, ports that refuse the claim or that another driver holds, claims that wait
// for it to let go, registers that fail. A port at most one descriptor or the other driver
// holds at a time, as in the kernel; the registers of a claimed port reach the cable given to
// its node.
class FakePpdev : public platform::PpdevSystem {
public:
    struct Node {
        int open_error = 0;
        int claim_error = 0;
        // Another driver holds the port until LetGo; `holder` is its name when the kernel says.
        bool held_by_another_driver = false;
        std::string holder{};
        // A waiting claim that no interrupt reaches, as one stuck behind the kernel's lock.
        bool deaf_to_interrupts = false;
        platform::ParallelPort* cable = nullptr;
        // Register accesses that succeed before every further one fails with EIO.
        std::optional<std::size_t> register_accesses_before_failure{};
    };

    // A node not added does not exist.
    void AddNode(const std::string& path, Node node);
    // The other driver lets go of the port; a claim that waits for it gets it.
    void LetGo(const std::string& path);

    int Open(const std::string& path) override;
    void Close(int descriptor) override;
    int Ioctl(int descriptor, unsigned long request, void* argument) override;
    void Interrupt(std::thread& claimer) override;
    std::string Holder(const std::string& path) override;

    // Whether a descriptor of ours holds the node's port.
    bool Claimed(const std::string& path) const;
    int OpenDescriptors() const;
    int WaitingClaims() const;
    // Waits until every descriptor is closed; a claim that was left waiting closes its own
    // when it returns. False when that does not happen within a few seconds.
    bool WaitUntilAllClosed();

private:
    struct Port {
        Node node;
        // The descriptor that holds the port; none while it is free or the other driver has it.
        std::optional<int> owner;
    };

    int Claim(std::unique_lock<std::mutex>& lock, int descriptor);
    int RegisterAccess(int descriptor, unsigned long request, std::uint8_t& value);
    bool PortFree(const Port& port) const {
        return !port.owner && !port.node.held_by_another_driver;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Port> ports_;
    std::map<int, std::string> descriptors_;
    int next_descriptor_ = 10;
    int waiting_claims_ = 0;
    int interrupts_ = 0;
};

} // namespace link_sim
