#include "parallel_port_link.h"

namespace pager_link {

std::unique_ptr<ParallelPortLink> make_parallel_port_link(platform::ProgramEnd& program_end) {
    return std::make_unique<ParallelPortLink>(program_end);
}

} // namespace pager_link
