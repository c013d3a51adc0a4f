/*
 * Opens and claims the ppdev nodes of LPT 1 and LPT 2, holding at most one at a time. Open and
 * Claim first let go of any port still held, then go through OpenAndClaim, which leaves a reason
 * for the user in failure_reason_ when it fails. Release gives the descriptor back to the kernel
 * and clears the port's copy.
 */
#include "ppdev_ports.h"

#include "port_failure_text.h"

#include <linux/ppdev.h>
#include <sys/ioctl.h>

namespace platform {

PpdevPorts::PpdevPorts(std::shared_ptr<PpdevSystem> system, std::string lpt1_device,
                       std::string lpt2_device, ClaimPatience patience)
    : system_(system), ports_{PpdevPort(system, std::move(lpt1_device)),
                              PpdevPort(system, std::move(lpt2_device))},
      patience_(patience) {}

PpdevPorts::~PpdevPorts() {
    Release();
}

bool PpdevPorts::Open() {
    Release();
    std::string reasons;
    for (const PpdevPort& port : ports_) {
        if (const int descriptor = OpenAndClaim(port.Path()); descriptor >= 0) {
            LetGo(descriptor);
            return true;
        }
        // Each port's reason is joined with "; ", so when both fail the user sees both, LPT 1's
        // first.
        reasons += (reasons.empty() ? "" : "; ") + failure_reason_;
    }
    failure_reason_ = reasons;
    return false;
}

void PpdevPorts::Close() {
    Release();
}

ParallelPort* PpdevPorts::Claim(int lpt) {
    Release();
    // lpt counts from 1: 1 selects ports_[0] and 2 selects ports_[1]; 0, negatives and 3 or more
    // fail without opening any device.
    if (lpt < 1 || lpt > static_cast<int>(ports_.size())) {
        failure_reason_ = "there is no LPT " + std::to_string(lpt);
        return nullptr;
    }
    PpdevPort& port = ports_[lpt - 1];
    const int descriptor = OpenAndClaim(port.Path());
    if (descriptor < 0)
        return nullptr;
    port.Hold(descriptor);
    claimed_ = &port;
    return claimed_;
}

void PpdevPorts::Release() {
    if (!claimed_)
        return;
    LetGo(claimed_->Descriptor());
    // With its descriptor at -1, the pointer Claim returned throws PortError on access instead of
    // reaching a closed descriptor.
    claimed_->Hold(-1);
    claimed_ = nullptr;
}

void PpdevPorts::LetGo(int descriptor) {
    // Closing lets go of the port even when the release itself is refused.
    system_->Ioctl(descriptor, PPRELEASE, nullptr);
    system_->Close(descriptor);
}

int PpdevPorts::OpenAndClaim(const std::string& path) {
    const int descriptor = system_->Open(path);
    if (descriptor < 0) {
        // Open returns the errno negated, so a return of -13 gives error 13.
        failure_reason_ = OpenFailure(path, -descriptor);
        return -1;
    }
    const ClaimOutcome outcome = ClaimWithin(system_, descriptor, patience_);
    switch (outcome.end) {
    case ClaimOutcome::End::Claimed:
        failure_reason_.clear();
        return descriptor;
    case ClaimOutcome::End::Refused:
        failure_reason_ = ClaimFailure(path, outcome.error);
        return -1;
    case ClaimOutcome::End::Busy:
        failure_reason_ = BusyFailure(path, system_->Holder(path), patience_.wait);
        return -1;
    }
    return -1;
}

} // namespace platform
