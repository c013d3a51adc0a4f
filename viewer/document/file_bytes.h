#pragma once

#include <string>

// A whole file read into memory. A folder cannot be opened as a file (EISDIR).
struct FileBytes {
    bool opened = false; // false: openError tells why
    int openError = 0;
    bool readFailed = false; // opened, but a read failed part way
    std::string bytes;
};

FileBytes ReadFileBytes(const std::string& path);
