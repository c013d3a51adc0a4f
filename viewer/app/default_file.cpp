#include "default_file.h"

#include <array>
#include <unistd.h>

std::optional<std::string> FindDefaultFile(const std::filesystem::path& folder) {
    static const std::array<const char*, 4> names = {"readme.txt", "help.txt", "info.txt",
                                                     "readme.htm"};
    for (const char* name : names) {
        const std::string candidate = (folder / name).string();
        if (access(candidate.c_str(), R_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}
