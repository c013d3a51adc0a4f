/*
 * Keeps the log's lines, adding each at the end and calling Changed.
 */
#include "memo.h"

namespace form {

void TMemo::Append(const std::string& line) {
    lines_.push_back(line);
    Changed();
}

} // namespace form
