// The viewer started with a command line, one parameter a line, in an empty folder. Whatever
// the options say, the window lies on the screen, the font is one the viewer offers, and the
// small icon is one it has.
#include "ascii_case.h"
#include "folder_and_arguments.h"
#include "lectern_app.h"
#include "lectern_shell.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace lectern::app;
using namespace lectern::common;

namespace {

constexpr ScreenSize screen{1024, 739};

class NoWindows : public CLecternShell {
public:
    void CreateMainFrame(CLecternApp&) override {}
    void SetMainWindowTitle(const std::string&) override {}
    void ShowMainWindow() override {}
};

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::vector<std::string> Parameters(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> params;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(text, line);)
        params.push_back(line);
    return params;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ProgramArguments args(Parameters(data, size));
    // A named file stays inside the empty folder: a path could reach a device that never ends.
    CLecternCommandLineInfo named;
    ParseCommandLine(named, args.argc(), args.argv());
    if (named.m_strFileName.find('/') != std::string::npos)
        return -1;

    const TempFolder folder;
    const CurrentFolder inFolder(folder.path());
    CLecternApp app([](const std::string&) {});
    NoWindows shell;
    app.InitInstance(args.argc(), args.argv(), screen, shell);
    const LecternOptions& options = app.Options();
    if (!OnScreen(options.m_rectWindow))
        Fail("the window does not lie on the screen");
    if (!OfferedFace(options.m_strFontName))
        Fail("the font is none the viewer offers");
    if (options.m_nSmallIcon != 0 && options.m_nSmallIcon != note_pad_icon &&
        options.m_nSmallIcon != help_page_icon)
        Fail("the small icon is none the viewer has");
    return 0;
}
