#pragma once

#include "lectern_options.h"
#include "lectern_shell.h"

#include <memory>
#include <string>

class QWidget;

namespace lectern::qt {

class CMainFrame;

// The viewer's windows on Qt: the one frame and the message boxes.
class CQtLecternShell : public app::CLecternShell {
public:
    CQtLecternShell();
    ~CQtLecternShell() override;

    void CreateMainFrame(app::CLecternApp& app) override;
    void SetMainWindowTitle(const std::string& title) override;
    void ShowMainWindow() override;

    CMainFrame* MainFrame() const { return frame_.get(); }

private:
    std::unique_ptr<CMainFrame> frame_;
};

// A message box captioned "Lectern" with the exclamation icon and OK, over the frame if any.
void ShowLecternMessage(const std::string& text, QWidget* parent = nullptr);

// The primary screen's width and its height less 29 pixels; 640 by 451 without a screen.
app::ScreenSize PrimaryScreenSize();

} // namespace lectern::qt
