#pragma once

#include "ppdev_system.h"

#include <chrono>
#include <memory>

namespace platform {

// How long a claim waits for another driver to let go of the port, and how long it then tries
// to break off its own wait.
struct ClaimPatience {
    std::chrono::milliseconds wait{2000};
    std::chrono::milliseconds break_off{250};
};

struct ClaimOutcome {
    enum class End {
        Claimed, // the descriptor holds the port
        Refused, // the kernel refused the claim; `error` says why
        Busy,    // another driver held the port for longer than the patience
    };
    End end;
    int error = 0;
};

// Claims the port of an open ppdev descriptor without ever blocking the caller for longer than
// the patience: the claim waits on a thread of its own.
//
// The descriptor is handed over. Claimed gives it back holding the port; otherwise it is
// closed, at once or, when the kernel does not let the waiting thread go, by that thread as
// soon as its claim returns. Closing is what makes a broken-off wait safe: the kernel may still
// hand the port to a device whose wait was broken off, and only closing its descriptor takes
// it back.
ClaimOutcome ClaimWithin(const std::shared_ptr<PpdevSystem>& system, int descriptor,
                         ClaimPatience patience);

} // namespace platform
