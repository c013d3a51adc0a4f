#pragma once

#include <chrono>
#include <string>

namespace platform {

// Why a parallel port device cannot be used, for the user, with what to do where there is
// something to do.

// The device node did not open.
std::string OpenFailure(const std::string& path, int error);
// The kernel refused the claim.
std::string ClaimFailure(const std::string& path, int error);
// Another driver held the port for longer than the claim waited; `holder` may be empty.
std::string BusyFailure(const std::string& path, const std::string& holder,
                        std::chrono::milliseconds waited);

} // namespace platform
