#include "program_end.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void ExitWithMessage::End(const std::string& message) {
    std::fprintf(stderr, "z4_prog: %s\n", message.c_str());
    std::fflush(stderr);
    std::_Exit(exit_status);
}

} // namespace platform
