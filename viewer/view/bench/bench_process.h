#pragma once

#include <string>
#include <vector>

// A folder for the generated files in /tmp, removed with what is left in it.
class BenchFolder {
public:
    BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder();
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void RemoveFile(const std::string& path);
double FileSizeMb(const std::string& path);

// Runs this program again with the arguments and waits for it.
void RunChild(const char* self, const std::vector<std::string>& args);

// The peak resident memory of this process since the last reset, and the present one, in MB.
void ResetPeakMemory();
double PeakMemoryMb();
double CurrentMemoryMb();
