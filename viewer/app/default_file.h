#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The first of "readme.txt", "help.txt", "info.txt" and "readme.htm" in the folder that may
// be read. A folder of that name passes too; opening it then reports that access was denied.
std::optional<std::string> FindDefaultFile(const std::filesystem::path& folder);
