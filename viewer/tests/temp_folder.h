/*
 * Gives each test its own folder under the system temp directory, made with mkdtemp so that the
 * name is unique, and deletes that folder with its contents when the object is destroyed.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lectern-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, so pattern must be writable and is
        // read back only afterwards.
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // Copying is deleted so that only one object ever removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Errors are swallowed so that the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = path_ / name;
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the path is returned; binary mode keeps them unchanged.
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    std::string MakeFolder(const std::string& name) const {
        std::filesystem::create_directories(path_ / name);
        return (path_ / name).string();
    }

private:
    std::filesystem::path path_;
};
