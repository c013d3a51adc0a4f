#include "file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

bool ReadAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

FileBytes ReadFileBytes(const std::string& path) {
    FileBytes result;
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        result.openError = errno;
        return result;
    }
    struct stat info {};
    if (fstat(file.get(), &info) != 0) {
        result.openError = errno;
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.openError = EISDIR;
        return result;
    }
    result.opened = true;
    result.readFailed = !ReadAll(file.get(), result.bytes);
    return result;
}
