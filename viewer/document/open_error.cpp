#include "open_error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace lectern::document {

namespace fs = std::filesystem;

namespace {

fs::path FullPath(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? fs::path(path) : full.lexically_normal();
}

// A missing file in a folder that exists is "not found"; a missing folder makes the path bad.
bool FolderExists(const fs::path& full) {
    std::error_code ec;
    return fs::is_directory(full.parent_path(), ec);
}

} // namespace

std::string OpenErrorMessage(const std::string& path, int error) {
    const fs::path full = FullPath(path);
    const std::string shown = full.string();
    switch (error) {
    case ENOENT:
        if (!path.empty() && FolderExists(full))
            return shown + " was not found.";
        return shown + " contains an invalid path.";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return shown + " contains an invalid path.";
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO: // a socket
        return "Access to " + shown + " was denied.";
    default:
        return shown + " could not be opened: " + std::strerror(error) + ".";
    }
}

} // namespace lectern::document
