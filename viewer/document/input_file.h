#pragma once

#include "byte_buffer.h"

#include <cstddef>
#include <string>

namespace lectern::document {

// A regular file opened for reading, closed when this goes. Anything else is refused: a folder,
// a pipe that would keep the viewer waiting for a writer, a device that never ends, a socket.
// Opening never waits.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // 0 when the file is open, else the system's error number: EISDIR for a folder, EACCES for
    // anything else that is no regular file.
    int OpenError() const { return error_; }
    // The file's bytes up to the size it had when it was opened, read straight into one buffer
    // of that size: bytes written to it since are not read, and a file that has shrunk ends
    // where it now ends. False when a read fails; throws std::bad_alloc when the memory cannot
    // be had.
    bool ReadAll(lines::ByteBuffer& bytes);

private:
    int fd_ = -1;
    int error_ = 0;
    std::size_t size_ = 0;
};

} // namespace lectern::document
