/*
 * Finds the first readable file from a fixed list of help-file names in a folder, trying each name
 * exactly as written before any entry that differs from it only in ASCII letter case.
 */
#include "default_file.h"

#include "ascii_case.h"

#include <algorithm>
#include <array>
#include <unistd.h>
#include <vector>

namespace lectern::app {

namespace fs = std::filesystem;

namespace {

// Uses access with R_OK, so the check goes by the real user's read permission.
bool Readable(const fs::path& path) {
    return access(path.c_str(), R_OK) == 0;
}

// The entries of the folder named like name in another letter case, in byte order.
std::vector<std::string> OtherCaseNames(const fs::path& folder, const std::string& name) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
        const std::string entryName = entry.path().filename().string();
        // The exact name is skipped because FindByName has tried it already.
        if (entryName != name && common::ToUpperAscii(entryName) == common::ToUpperAscii(name))
            found.push_back(entryName);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<std::string> FindByName(const fs::path& folder, const std::string& name) {
    if (Readable(folder / name))
        return (folder / name).string();
    for (const std::string& other : OtherCaseNames(folder, name))
        if (Readable(folder / other))
            return (folder / other).string();
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindDefaultFile(const fs::path& folder) {
    static const std::array<const char*, 4> names = {"readme.txt", "help.txt", "info.txt",
                                                     "readme.htm"};
    // The list order is the priority: help.txt is taken only when no readme.txt, in any case, is
    // readable.
    for (const char* name : names)
        if (auto found = FindByName(folder, name))
            return found;
    return std::nullopt;
}

} // namespace lectern::app
