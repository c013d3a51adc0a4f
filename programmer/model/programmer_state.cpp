#include "programmer_state.h"

#include <algorithm>

namespace model {

void clear_image() {
    // Ending the fill at end() - 1 leaves index 255 unchanged.
    std::fill(pager_image.begin(), pager_image.end() - 1, 0);
}

} // namespace model
