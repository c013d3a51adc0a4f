#pragma once

#include "parallel_port.h"
#include "ppdev_system.h"

#include <memory>
#include <string>

namespace platform {

// One parallel port's device node: its registers reach the port through the descriptor that
// holds it, and fail with PortError while no descriptor does.
class PpdevPort : public ParallelPort {
public:
    PpdevPort(std::shared_ptr<PpdevSystem> system, std::string path)
        : system_(std::move(system)), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    void WriteData(std::uint8_t value) override;
    void WriteControl(std::uint8_t value) override;
    std::uint8_t ReadStatus() override;

private:
    // Only the port set claims and lets go of its ports.
    friend class PpdevPorts;

    // The descriptor that holds the port, or -1.
    int Descriptor() const { return descriptor_; }
    void Hold(int descriptor) { descriptor_ = descriptor; }

    void Access(unsigned long request, std::uint8_t& value);

    std::shared_ptr<PpdevSystem> system_;
    std::string path_;
    int descriptor_ = -1;
};

} // namespace platform
