#include "command_line_info.h"

#include "ascii_case.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace lectern::app {

namespace {

constexpr std::string_view option_keywords[] = {
    "NOMENU", "COLOR=", "TEXT=", "TITLE=", "WINDOW=", "FONT=", "ICON="};

bool BeginsWithKeyword(const std::string& word) {
    const std::string upper = common::ToUpperAscii(word);
    return std::any_of(std::begin(option_keywords), std::end(option_keywords),
                       [&](std::string_view keyword) { return upper.starts_with(keyword); });
}

// Here a file's full path begins with "/" as well: a parameter such as "/home/me/readme.txt",
// or "/notes.txt" when that file exists, names the file to show, while "/NOMENU", "//NOMENU" or
// "/XYZ" stay option words. The seven keywords are always options.
bool IsMarked(const std::string& param, const FileTest& isFile) {
    if (param.empty())
        return false;
    if (param[0] == '-')
        return true;
    if (param[0] != '/')
        return false;
    if (BeginsWithKeyword(param.substr(1)))
        return true;
    return param.find('/', 2) == std::string::npos && !isFile(param);
}

} // namespace

void CLecternCommandLineInfo::ParseParam(const std::string& param, bool marked, bool last) {
    if (marked)
        ParseOption(param);
    else if (m_strFileName.empty())
        m_strFileName = param;
    if (last && !m_strFileName.empty() && m_nShellCommand == ShellCommand::FileNew)
        m_nShellCommand = ShellCommand::FileOpen;
}

// A marked parameter that begins with none of the keywords is no part of the viewer's
// command line and is ignored.
void CLecternCommandLineInfo::ParseOption(const std::string& param) {
    m_strParam = common::ToUpperAscii(param);
    const auto begins = [this](std::string_view keyword) {
        return std::string_view(m_strParam).starts_with(keyword);
    };
    if (begins("NOMENU"))
        m_bShowMenu = false;
    else if (begins("COLOR="))
        m_strBackColor = m_strParam.substr(6);
    else if (begins("TEXT="))
        m_strTextColor = m_strParam.substr(5);
    else if (begins("TITLE="))
        m_strWindowTitle = param.substr(6);
    else if (begins("WINDOW="))
        m_strWindowRect = param.substr(7);
    else if (begins("FONT="))
        m_strFontName = param.substr(5);
    else if (begins("ICON=") && param.size() > 5 && (param[5] == '1' || param[5] == '2'))
        m_nIconChoice = param[5] - '0';
}

bool IsExistingFile(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void ParseCommandLine(CLecternCommandLineInfo& info, int argc, const char* const* argv,
                      const FileTest& isFile) {
    for (int i = 1; i < argc; ++i) {
        const std::string param = argv[i];
        const bool marked = IsMarked(param, isFile);
        info.ParseParam(marked ? param.substr(1) : param, marked, i == argc - 1);
    }
}

} // namespace lectern::app
