#pragma once

#include "byte_buffer.h"

#include <string>

namespace lectern::document {

// A file opened for reading, closed when this goes. A folder cannot be opened as a file
// (EISDIR).
class InputFile {
public:
    explicit InputFile(const std::string& path);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // 0 when the file is open, else the system's error number.
    int OpenError() const { return error_; }
    // The whole file, read straight into one buffer of its size. False when a read fails part
    // way; throws std::bad_alloc when the memory cannot be had.
    bool ReadAll(lines::ByteBuffer& bytes);

private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace lectern::document
