#pragma once

#include <functional>
#include <string>

namespace lectern::app {

// The viewer's command line: the file to show and the options, each option after "/" or "-".
class CLecternCommandLineInfo {
public:
    enum class ShellCommand { FileNew, FileOpen };

    // One parameter as the system passed it, with its "/" or "-" already removed when
    // marked is true; last tells whether it is the last parameter.
    void ParseParam(const std::string& param, bool marked, bool last);

    ShellCommand m_nShellCommand = ShellCommand::FileNew;
    std::string m_strFileName;

    std::string m_strParam;
    std::string m_strWindowTitle;
    bool m_bShowMenu = true;
    std::string m_strBackColor = "255,255,226";
    std::string m_strTextColor;
    std::string m_strWindowRect;
    std::string m_strFontName;
    int m_nIconChoice = 0;

private:
    void ParseOption(const std::string& param);
};

// Whether a path names something that exists and is not a folder.
using FileTest = std::function<bool(const std::string& path)>;
bool IsExistingFile(const std::string& path);

// Passes every parameter to ParseParam in order, telling the marked ones apart; isFile tells
// whether a "/" parameter names an existing file.
void ParseCommandLine(CLecternCommandLineInfo& info, int argc, const char* const* argv,
                      const FileTest& isFile = IsExistingFile);

} // namespace lectern::app
