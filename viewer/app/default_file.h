#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lectern::app {

// The first of "readme.txt", "help.txt", "info.txt" and "readme.htm" in the folder that may
// be read. Each name is taken as written first, then in any letter case (README.TXT), the way
// the file systems the read-me files come from find them; of several such, the first in byte
// order. A folder of that name passes too; opening it then reports that access was denied.
std::optional<std::string> FindDefaultFile(const std::filesystem::path& folder);

} // namespace lectern::app
