#pragma once

#include "temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

// Names that the viewer refuses at once because they are no regular file: a FIFO with no
// writer, made in the test's folder as "pipe", and a device that never ends.
inline const auto non_file_names = testing::Values("pipe", "/dev/zero");

// The full path of one of those names, making the FIFO first.
inline std::string MakeNonFile(const TempFolder& folder, const std::string& name) {
    if (name != "pipe")
        return name;
    const std::string path = folder.File(name);
    if (mkfifo(path.c_str(), 0600) != 0)
        ADD_FAILURE() << "cannot make a FIFO";
    return path;
}

inline std::string NonFileCaseName(const testing::TestParamInfo<const char*>& info) {
    return std::string(info.param) == "pipe" ? "Fifo" : "Device";
}
