#pragma once

#include "command_line_info.h"
#include "lectern_doc.h"
#include "lectern_options.h"
#include "lectern_shell.h"

#include <string>

namespace lectern::app {

// The viewer's application: the options for the whole run, the one document and the
// commands that reach it. Nothing here knows the window system; CLecternShell stands for it.
class CLecternApp : private LecternOptions {
public:
    // Every message of the viewer goes to report.
    explicit CLecternApp(document::MessageSink report);

    // Reads the command line, works out the options, opens the named or default file (or an
    // empty document) and shows the frame. False when the file could not be opened: the cause
    // has been reported, no window was shown and the program is to end.
    bool InitInstance(int argc, const char* const* argv, ScreenSize screen, CLecternShell& shell);

    // Ctrl+N and File > Open (Ctrl+O).
    bool OnFileNew() { return document_.OnNewDocument(); }
    bool OpenDocumentFile(const std::string& path) { return document_.OnOpenDocument(path); }

    // The frame and the view read the options through this once start-up has worked them out.
    const LecternOptions& Options() const { return *this; }
    document::CLecternDoc& Document() { return document_; }
    // The command line as start-up read it, with the default file it picked.
    const CLecternCommandLineInfo& CommandLine() const { return m_cmdInfo; }

    static common::ColorRef ParseRgb(int red, int green, int blue, std::string text);
    static int NextListInt(std::string& text);
    static void ParseWindowRect(WindowRect& rect, std::string text, ScreenSize screen);
    // The requested face when it names a Courier, Arial or Verdana face, else "Courier".
    static std::string FontFace(const std::string& requested);

private:
    void TakeOptions(ScreenSize screen);
    void PickDefaultFile();
    bool ProcessShellCommand();

    // The option texts as given, kept beside the values worked out from them.
    std::string m_strBackColor;
    std::string m_strTextColor;
    std::string m_strWindowRect;
    CLecternCommandLineInfo m_cmdInfo;
    document::CLecternDoc document_;
};

} // namespace lectern::app
