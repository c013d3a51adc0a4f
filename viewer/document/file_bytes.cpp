#include "file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lectern::document {

namespace {

// Room for a file that grows while it is read, or that tells no size (such as a pipe).
constexpr std::size_t growth = 1 << 16;

} // namespace

InputFile::InputFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0)
        error_ = errno;
    else if (S_ISDIR(info.st_mode))
        error_ = EISDIR;
}

InputFile::~InputFile() {
    if (fd_ >= 0)
        close(fd_);
}

bool InputFile::ReadAll(lines::ByteBuffer& bytes) {
    struct stat info {};
    const std::size_t expected =
        fstat(fd_, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    // One byte more than the size tells whether the file ended there without a second read.
    bytes = lines::ByteBuffer(expected + 1);
    for (;;) {
        if (bytes.size() == bytes.capacity())
            bytes.reserve(bytes.capacity() + std::max(growth, bytes.capacity() / 2));
        const ssize_t got = read(fd_, bytes.data() + bytes.size(), bytes.capacity() - bytes.size());
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            bytes.resize(bytes.size() + static_cast<std::size_t>(got));
    }
}

} // namespace lectern::document
