#include "image_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace image {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor when the file is done with, on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now and tells whether everything written reached the file.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::size_t ReadUpTo(int fd, std::uint8_t* bytes, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        const ssize_t got = ::read(fd, bytes + total, size - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

// A link names the file it points to; the image replaces that file, not the link.
fs::path FileBehind(const std::string& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? fs::path(path) : resolved;
}

// The permissions a new file gets from the user's mask, or those of the file it replaces.
mode_t ModeFor(const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAndSync(FileDescriptor& file, const PagerImage& image, mode_t mode) {
    return ::fchmod(file.get(), mode) == 0 && WriteAll(file.get(), image.data(), image.size()) &&
           ::fsync(file.get()) == 0 && file.Close();
}

} // namespace

ImageFileResult save_image_file(const std::string& path, const PagerImage& image) {
    const fs::path target = FileBehind(path);
    std::error_code error;
    if (fs::is_directory(target, error))
        return ImageFileResult::OpenError;
    std::string temporary = (target.parent_path() / ".pager-image-XXXXXX").string();
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0)
        return ImageFileResult::OpenError;
    if (!WriteAndSync(file, image, ModeFor(target)) ||
        ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return ImageFileResult::TransferError;
    }
    return ImageFileResult::Done;
}

ImageFileResult load_image_file(const std::string& path, PagerImage& image) {
    // Not blocking on open, so that a pipe or a device by that name cannot hang the window.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return ImageFileResult::OpenError;
    PagerImage read{};
    if (ReadUpTo(file.get(), read.data(), read.size()) < read.size())
        return ImageFileResult::TransferError;
    image = read;
    return ImageFileResult::Done;
}

} // namespace image
