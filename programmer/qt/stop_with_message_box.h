#pragma once

#include "program_end.h"

namespace qt_skin {

// Ends the programmer when the cable's timing can no longer be trusted: the user sees why in an
// error box, then the process stops with a failure status and touches the port no more.
class StopWithMessageBox : public platform::ProgramEnd {
public:
    // The message also goes to `report` before the process stops.
    explicit StopWithMessageBox(platform::Report report) : exit_(std::move(report)) {}

    [[noreturn]] void End(const std::string& message) override;

private:
    platform::ExitWithMessage exit_;
};

} // namespace qt_skin
