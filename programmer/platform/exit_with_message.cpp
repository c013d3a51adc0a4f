/*
 * Reports the message, then std::_Exit ends the process without running exit handlers.
 */
#include "program_end.h"

#include <cstdlib>

namespace platform {

void ExitWithMessage::End(const std::string& message) {
    report_(message);
    std::_Exit(exit_status);
}

} // namespace platform
