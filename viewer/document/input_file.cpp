/*
 * Opens the path read-only without waiting, keeps it only if it is a regular file and records its
 * size at that moment, or an error number otherwise; ReadAll then fills one buffer of that
 * recorded size by repeated reads until it is full or a read returns zero.
 */
#include "input_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lectern::document {

// A pipe opened without O_NONBLOCK would wait here for a writer.
InputFile::InputFile(const std::string& path)
    : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0)
        error_ = errno;
    else if (S_ISDIR(info.st_mode))
        error_ = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error_ = EACCES;
    else
        size_ = static_cast<std::size_t>(info.st_size);
}

InputFile::~InputFile() {
    if (fd_ >= 0)
        close(fd_);
}

bool InputFile::ReadAll(lines::ByteBuffer& bytes) {
    bytes = lines::ByteBuffer(size_);
    while (bytes.size() < size_) {
        const ssize_t got = read(fd_, bytes.data() + bytes.size(), size_ - bytes.size());
        if (got == 0)
            return true;
        // An interrupted read changes nothing, so the loop reads again; any other failure returns
        // false, with the bytes read so far left in the buffer.
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            bytes.resize(bytes.size() + static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace lectern::document
