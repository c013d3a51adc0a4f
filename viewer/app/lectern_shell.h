#pragma once

#include <string>

namespace lectern::app {

class CLecternApp;

// What start-up needs of the window system.
class CLecternShell {
public:
    virtual ~CLecternShell() = default;
    // Makes the frame and its view around the application's document; the frame takes the
    // menu flag, the window rectangle and the small icon from the options as it is made.
    virtual void CreateMainFrame(CLecternApp& app) = 0;
    virtual void SetMainWindowTitle(const std::string& title) = 0;
    virtual void ShowMainWindow() = 0;
};

} // namespace lectern::app
