#include "timed_claim.h"

#include <cerrno>
#include <condition_variable>
#include <linux/ppdev.h>
#include <mutex>
#include <sys/ioctl.h>
#include <system_error>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait that goes on is told again to stop: a signal that lands just before the
// claim starts its wait is lost.
constexpr std::chrono::milliseconds break_off_repeat{10};

// What the claiming thread and the caller share. Once the caller has left, the thread owns the
// descriptor and closes it.
struct PendingClaim {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool left = false;
    int result = 0;
};

void RunClaim(const std::shared_ptr<PpdevSystem>& system,
              const std::shared_ptr<PendingClaim>& pending, int descriptor) {
    const int result = system->Ioctl(descriptor, PPCLAIM, nullptr);
    std::unique_lock lock(pending->mutex);
    pending->done = true;
    pending->result = result;
    if (pending->left) {
        lock.unlock();
        system->Close(descriptor);
        return;
    }
    pending->finished.notify_all();
}

} // namespace

ClaimOutcome ClaimWithin(const std::shared_ptr<PpdevSystem>& system, int descriptor,
                         ClaimPatience patience) {
    auto pending = std::make_shared<PendingClaim>();
    std::thread claimer;
    try {
        claimer = std::thread(RunClaim, system, pending, descriptor);
    } catch (const std::system_error& error) {
        system->Close(descriptor);
        return {ClaimOutcome::End::Refused, error.code().value()};
    }

    std::unique_lock lock(pending->mutex);
    const auto done = [&pending] {
        return pending->done;
    };
    if (!pending->finished.wait_for(lock, patience.wait, done)) {
        const auto give_up = Clock::now() + patience.break_off;
        while (!pending->done && Clock::now() < give_up) {
            system->Interrupt(claimer);
            pending->finished.wait_for(lock, break_off_repeat, done);
        }
    }
    if (!pending->done) {
        // The thread is stuck where no signal reaches it; it closes the descriptor itself.
        pending->left = true;
        lock.unlock();
        claimer.detach();
        return {ClaimOutcome::End::Busy};
    }
    const int result = pending->result;
    lock.unlock();
    claimer.join();
    if (result == 0)
        return {ClaimOutcome::End::Claimed};
    system->Close(descriptor);
    if (result == EINTR)
        return {ClaimOutcome::End::Busy};
    return {ClaimOutcome::End::Refused, result};
}

} // namespace platform
