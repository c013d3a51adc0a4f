/*
 * Runs the viewer's start-up: it parses the command line into options, falls back to a default
 * file in the current folder when none was named, opens that file or an empty document, and only
 * then has the shell create and show the main frame.
 */
#include "lectern_app.h"

#include "default_file.h"

namespace lectern::app {

CLecternApp::CLecternApp(document::MessageSink report) : document_(std::move(report)) {}

bool CLecternApp::InitInstance(int argc, const char* const* argv, ScreenSize screen,
                               CLecternShell& shell) {
    // PickDefaultFile relies on the shell command that ParseCommandLine set, so parsing must come
    // first.
    ParseCommandLine(m_cmdInfo, argc, argv);
    TakeOptions(screen);
    PickDefaultFile();
    // A failed open ends start-up here, before any window exists.
    if (!ProcessShellCommand())
        return false;
    shell.CreateMainFrame(*this);
    if (!m_strWindowTitle.empty())
        shell.SetMainWindowTitle(m_strWindowTitle);
    shell.ShowMainWindow();
    return true;
}

// Every option is final here, before the frame that reads them is made.
void CLecternApp::TakeOptions(ScreenSize screen) {
    m_nIconChoice = m_cmdInfo.m_nIconChoice;
    m_strWindowTitle = m_cmdInfo.m_strWindowTitle;
    m_bShowMenu = m_cmdInfo.m_bShowMenu;
    m_strWindowRect = m_cmdInfo.m_strWindowRect;
    m_strBackColor = m_cmdInfo.m_strBackColor;
    m_strTextColor = m_cmdInfo.m_strTextColor;
    // The option texts go through ParseRgb with fallbacks of 255,255,226 for the background and
    // 0,0,0 for the text.
    m_crBackground = ParseRgb(255, 255, 226, m_strBackColor);
    m_crText = ParseRgb(0, 0, 0, m_strTextColor);
    ParseWindowRect(m_rectWindow, m_strWindowRect, screen);
    m_strFontName = FontFace(m_cmdInfo.m_strFontName);
    // Icon choice 1 gives note_pad_icon and 2 gives help_page_icon; any other value, including the
    // default 0, leaves 0.
    m_nSmallIcon = m_nIconChoice == 1 ? note_pad_icon : m_nIconChoice == 2 ? help_page_icon : 0;
}

// A file named on the command line is never replaced, even when it cannot be opened.
void CLecternApp::PickDefaultFile() {
    if (m_cmdInfo.m_nShellCommand == CLecternCommandLineInfo::ShellCommand::FileOpen)
        return;
    // The empty path makes the search look in the current folder; a found file turns the command
    // into FileOpen.
    if (const auto found = FindDefaultFile({})) {
        m_cmdInfo.m_strFileName = *found;
        m_cmdInfo.m_nShellCommand = CLecternCommandLineInfo::ShellCommand::FileOpen;
    }
}

bool CLecternApp::ProcessShellCommand() {
    // The result is the document's own open or new result, which InitInstance uses to stop
    // start-up.
    if (m_cmdInfo.m_nShellCommand == CLecternCommandLineInfo::ShellCommand::FileOpen)
        return document_.OnOpenDocument(m_cmdInfo.m_strFileName);
    return document_.OnNewDocument();
}

} // namespace lectern::app
