#pragma once

#include <string>

namespace lectern::document {

// The message for a file that could not be opened for reading, by the system's error number;
// it names the file by its full path.
std::string OpenErrorMessage(const std::string& path, int error);

} // namespace lectern::document
