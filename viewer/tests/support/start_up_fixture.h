#pragma once

#include "folder_and_arguments.h"
#include "lectern_app.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Stands in for the window system and records what start-up asked of it.
class RecordingShell : public lectern::app::CLecternShell {
public:
    void CreateMainFrame(lectern::app::CLecternApp&) override { frameCreated = true; }
    void SetMainWindowTitle(const std::string& text) override { title = text; }
    void ShowMainWindow() override { shown = true; }

    bool frameCreated = false;
    std::string title; // empty unless a title replaced the document's
    bool shown = false;
};

// Runs start-up in an empty current folder, as from a shell: the parameters follow the
// program name. The shell stands for the window system, recorded or real.
template <class Shell> class StartUpFixture : public testing::Test {
protected:
    bool Start(std::vector<std::string> params, lectern::app::ScreenSize screen = {1024, 739}) {
        const ProgramArguments args(std::move(params));
        return app->InitInstance(args.argc(), args.argv(), screen, shell);
    }

    TempFolder folder;
    CurrentFolder inFolder{folder.path()};
    std::vector<std::string> messages;
    std::unique_ptr<lectern::app::CLecternApp> app = std::make_unique<lectern::app::CLecternApp>(
        [this](const std::string& text) { messages.push_back(text); });
    Shell shell;
};

using StartUpTest = StartUpFixture<RecordingShell>;
