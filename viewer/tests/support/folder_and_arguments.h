#pragma once

#include "temp_folder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Makes a folder the current one while it lives, and goes back even when a test stops early.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder)
        : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() {
        std::error_code ignored;
        std::filesystem::current_path(before_, ignored);
    }

private:
    std::filesystem::path before_;
};

// The viewer's argument vector as a shell builds it: the program name, then the parameters.
class ProgramArguments {
public:
    explicit ProgramArguments(std::vector<std::string> params) : words_(std::move(params)) {
        words_.insert(words_.begin(), "Lectern");
        for (const std::string& word : words_)
            argv_.push_back(word.c_str());
    }
    // argv points into the words, so the arguments stay where they are.
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    int argc() const { return static_cast<int>(argv_.size()); }
    const char* const* argv() const { return argv_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<const char*> argv_;
};
