#include "parallel_port_link.h"

namespace pager_link {

std::unique_ptr<ParallelPortLink> make_parallel_port_link() {
    return std::make_unique<ParallelPortLink>();
}

} // namespace pager_link
