#pragma once

#include "report.h"

#include <string>

namespace platform {

// Ends the program at once when it cannot go on safely, after telling the user why.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;

    // Does not return.
    [[noreturn]] virtual void End(const std::string& message) = 0;
};

// Reports the message and ends the process with status 1, without running any clean-up that
// could touch the port again.
class ExitWithMessage : public ProgramEnd {
public:
    static constexpr int exit_status = 1;

    explicit ExitWithMessage(Report report) : report_(std::move(report)) {}

    [[noreturn]] void End(const std::string& message) override;

private:
    Report report_;
};

} // namespace platform
