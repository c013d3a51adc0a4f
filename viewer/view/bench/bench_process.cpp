/*
 * Helpers a benchmark runs around its measurements: a temporary folder removed with its contents,
 * removing a file and reading its size, a child run of the same program, and memory figures read
 * from /proc/self.
 */
#include "bench_process.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <stdlib.h>
#include <sys/wait.h>

// The process environment, passed on unchanged to the child.
extern char** environ;

BenchFolder::BenchFolder() {
    // mkdtemp replaces the XXXXXX in place, so the string then holds the new folder's path.
    std::string pattern = "/tmp/lectern-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder in /tmp");
    path_ = pattern;
}

BenchFolder::~BenchFolder() {
    std::error_code ignored;
    // Errors are ignored, so the destructor does not throw.
    std::filesystem::remove_all(path_, ignored);
}

void RemoveFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

double FileSizeMb(const std::string& path) {
    // Bytes over a million, in decimal megabytes.
    return static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

// Runs this same executable through /proc/self/exe, with self as argv[0] and args after it, and
// waits for it to exit. args must hold at least two words, since args[1] names a failed run.
// Stdout is flushed first, so the parent's output comes before the child's.
void RunChild(const char* self, const std::vector<std::string>& args) {
    std::vector<std::string> words = {self};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start the benchmark's child");
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("%s: failed\n", args[1].c_str());
}

// Writing 5 to clear_refs resets the peak resident set size of the process.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

namespace {

double StatusValueMb(const std::string& wanted) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            double kilobytes = 0;
            status >> kilobytes;
            // The status file gives kilobytes, so times 1024 over a million gives decimal
            // megabytes. A key that is not found yields 0.
            return kilobytes * 1024 / 1e6;
        }
        // Skips the rest of the line, so the next word read is the next key.
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

} // namespace

double PeakMemoryMb() {
    return StatusValueMb("VmHWM:");
}

double CurrentMemoryMb() {
    return StatusValueMb("VmRSS:");
}
