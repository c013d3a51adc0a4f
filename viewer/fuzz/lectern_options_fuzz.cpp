// The viewer started with a command line, one parameter a line. A folder of its own stands for
// the whole file system: a path, whether it begins with "/" or not, names what lies under that
// folder, and ".." climbs no higher than it. The folder holds "notes.txt", the default file
// "help.txt" and "pages/index.htm".
//
// The command line must follow its grammar. Options are written after "/" or "-" in any letter
// case: NOMENU, COLOR=r,g,b, TEXT=r,g,b, TITLE=text, WINDOW=x,y,w,h, FONT=face and ICON=1|2; a
// later one replaces an earlier one, but ICON= only with 1 or 2, and NOMENU stays. A parameter
// that begins with "/" names a file when it holds a further "/" after its second character or
// names an existing file, unless it begins with one of the seven option words; other marked
// parameters are ignored. The first parameter without a mark names the file to show.
//
// Start-up then takes those options, shows the named file or else the default one, and,
// whatever the options say, puts the window on the screen, takes a font the viewer offers and
// one of its small icons.
#include "ascii_case.h"
#include "folder_and_arguments.h"
#include "lectern_app.h"
#include "lectern_shell.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace lectern::app;
using namespace lectern::common;
namespace fs = std::filesystem;

namespace {

constexpr ScreenSize screen{1024, 739};
const std::string default_file = "help.txt";

class RecordingShell : public CLecternShell {
public:
    void CreateMainFrame(CLecternApp&) override { frameCreated = true; }
    void SetMainWindowTitle(const std::string& text) override { title = text; }
    void ShowMainWindow() override { shown = true; }

    bool frameCreated = false;
    std::string title;
    bool shown = false;
};

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The folder that stands for the file system, made once.
struct RootFolder : TempFolder {
    RootFolder() {
        Write("notes.txt", "Notes\n");
        Write(default_file, "Help\n");
        MakeFolder("pages");
        Write("pages/index.htm", "<HTML><BODY>Index</BODY></HTML>\n");
    }
};

const TempFolder& Root() {
    static const RootFolder root;
    return root;
}

// The path as seen from the root folder: under it, with ".." going no higher.
std::string UnderRoot(const std::string& path) {
    return "./" + (fs::path("/") / path).lexically_normal().relative_path().string();
}

bool IsFileUnderRoot(const std::string& path) {
    return IsExistingFile((Root().path() / UnderRoot(path)).string());
}

// The parameters as the program gets them: one a line, each ending at a NUL.
std::vector<std::string> Parameters(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> params;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(text, line);)
        params.push_back(line.substr(0, line.find('\0')));
    return params;
}

// What a command line asks for, worked out from its grammar.
struct Asked {
    std::string file;
    bool menu = true;
    std::string back = "255,255,226";
    std::string text;
    std::string title;
    std::string window;
    std::string font;
    int icon = 0;
};

struct Keyword {
    const char* word;
    std::string Asked::*field; // null for NOMENU and ICON=
    bool upper;                // the field takes the text upper-cased
};

constexpr std::array<Keyword, 7> keywords = {{{"NOMENU", nullptr, false},
                                              {"COLOR=", &Asked::back, true},
                                              {"TEXT=", &Asked::text, true},
                                              {"TITLE=", &Asked::title, false},
                                              {"WINDOW=", &Asked::window, false},
                                              {"FONT=", &Asked::font, false},
                                              {"ICON=", nullptr, false}}};

const Keyword* KeywordOf(const std::string& option) {
    for (const Keyword& keyword : keywords)
        if (ToUpperAscii(option).starts_with(keyword.word))
            return &keyword;
    return nullptr;
}

// Whether a parameter is an option (or an ignored word) rather than a file name.
bool IsMarked(const std::string& param) {
    if (param.starts_with("-"))
        return true;
    if (!param.starts_with("/"))
        return false;
    const std::string rest = param.substr(1);
    if (KeywordOf(rest))
        return true;
    return rest.find('/', 1) == std::string::npos && !IsFileUnderRoot(param);
}

void TakeOption(Asked& asked, const std::string& option) {
    const Keyword* keyword = KeywordOf(option);
    if (!keyword)
        return;
    const std::string value = option.substr(std::string(keyword->word).size());
    if (keyword->field)
        asked.*keyword->field = keyword->upper ? ToUpperAscii(value) : value;
    else if (keyword->word == std::string("NOMENU"))
        asked.menu = false;
    else if (!value.empty() && (value[0] == '1' || value[0] == '2'))
        asked.icon = value[0] - '0';
}

Asked AskedBy(const std::vector<std::string>& params) {
    Asked asked;
    for (const std::string& param : params)
        if (IsMarked(param))
            TakeOption(asked, param.substr(1));
        else if (asked.file.empty())
            asked.file = param;
    return asked;
}

// The same command line with every path under the root: options all written after "-" and
// every file name made relative to the root, which is then the current folder.
std::vector<std::string> RootedParameters(const std::vector<std::string>& params) {
    std::vector<std::string> rooted;
    for (const std::string& param : params)
        if (IsMarked(param))
            rooted.push_back("-" + param.substr(1));
        else
            rooted.push_back(param.empty() ? param : UnderRoot(param));
    return rooted;
}

void CheckParse(const std::vector<std::string>& params, const Asked& asked) {
    const ProgramArguments args(params);
    CLecternCommandLineInfo info;
    ParseCommandLine(info, args.argc(), args.argv(), IsFileUnderRoot);
    if (info.m_strFileName != asked.file)
        Fail("another file is named");
    if ((info.m_nShellCommand == CLecternCommandLineInfo::ShellCommand::FileOpen) ==
        asked.file.empty())
        Fail("a named file is not to be opened, or none is");
    if (info.m_bShowMenu != asked.menu || info.m_strBackColor != asked.back ||
        info.m_strTextColor != asked.text || info.m_strWindowTitle != asked.title ||
        info.m_strWindowRect != asked.window || info.m_strFontName != asked.font ||
        info.m_nIconChoice != asked.icon)
        Fail("an option is read otherwise");
}

bool OnScreen(const WindowRect& r) {
    return r.left >= 0 && r.left <= r.right && r.right <= screen.width && r.top >= 0 &&
           r.top <= r.bottom && r.bottom <= screen.height;
}

bool OfferedFace(const std::string& face) {
    for (const char* known : {"COURIER", "ARIAL", "VERDANA"})
        if (ToUpperAscii(face).find(known) != std::string::npos)
            return true;
    return false;
}

// Three plain numbers of 0 to 255 give exactly that colour; a text without a comma, or that
// begins with one, gives the default.
void CheckColour(const std::string& text, ColorRef colour, ColorRef fallback) {
    static const std::regex plain("([0-9]{1,3}),([0-9]{1,3}),([0-9]{1,3})");
    std::smatch rgb;
    if (std::regex_match(text, rgb, plain) && std::stoi(rgb[1]) < 256 && std::stoi(rgb[2]) < 256 &&
        std::stoi(rgb[3]) < 256) {
        if (colour != MakeColorRef(std::stoi(rgb[1]), std::stoi(rgb[2]), std::stoi(rgb[3])))
            Fail("a plain colour is taken otherwise");
    } else if (text.find(',') == std::string::npos || text[0] == ',') {
        if (colour != fallback)
            Fail("a colour without its components is not the default");
    }
}

void CheckStartUp(const std::vector<std::string>& params, const Asked& asked) {
    const CurrentFolder inRoot(Root().path());
    const ProgramArguments args(RootedParameters(params));
    CLecternApp app([](const std::string&) {});
    RecordingShell shell;
    const bool started = app.InitInstance(args.argc(), args.argv(), screen, shell);

    const std::string shown = asked.file.empty() ? default_file : UnderRoot(asked.file);
    if (app.CommandLine().m_strFileName != shown)
        Fail("start-up opens another file");
    if (started != IsExistingFile(shown) || shell.shown != started || shell.frameCreated != started)
        Fail("the window shows though the file cannot be opened, or not though it can");
    if (started && shell.title != asked.title)
        Fail("the title is not the one asked for");

    const LecternOptions& options = app.Options();
    if (options.m_bShowMenu != asked.menu || options.m_nIconChoice != asked.icon ||
        options.m_strWindowTitle != asked.title)
        Fail("start-up takes other options than the command line gives");
    CheckColour(asked.back, options.m_crBackground, MakeColorRef(255, 255, 226));
    CheckColour(asked.text, options.m_crText, MakeColorRef(0, 0, 0));
    if (!OnScreen(options.m_rectWindow) ||
        (asked.window.empty() && options.m_rectWindow != WindowRect{}))
        Fail("the window does not lie on the screen");
    if (options.m_strFontName != (OfferedFace(asked.font) ? asked.font : "Courier"))
        Fail("the font is not the one asked for, or Courier when the viewer offers none such");
    const int icons[] = {0, note_pad_icon, help_page_icon};
    if (options.m_nSmallIcon != icons[asked.icon])
        Fail("the small icon is not the one asked for");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> params = Parameters(data, size);
    const Asked asked = AskedBy(params);
    CheckParse(params, asked);
    CheckStartUp(params, asked);
    return 0;
}
