#pragma once

#include "lectern_app.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Stands in for the window system and records what start-up asked of it.
class RecordingShell : public CLecternShell {
public:
    void CreateMainFrame(CLecternApp&) override { frameCreated = true; }
    void SetMainWindowTitle(const std::string& text) override { title = text; }
    void ShowMainWindow() override { shown = true; }

    bool frameCreated = false;
    std::string title; // empty unless a title replaced the document's
    bool shown = false;
};

// Runs start-up in an empty current folder, as from a shell: the parameters follow the
// program name.
class StartUpTest : public testing::Test {
protected:
    StartUpTest() : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder.path());
    }
    ~StartUpTest() override { std::filesystem::current_path(before_); }

    bool Start(std::vector<std::string> params, ScreenSize screen = {1024, 739}) {
        params.insert(params.begin(), "Lectern");
        std::vector<const char*> argv;
        for (const std::string& param : params)
            argv.push_back(param.c_str());
        return app->InitInstance(static_cast<int>(argv.size()), argv.data(), screen, shell);
    }

    TempFolder folder;
    std::vector<std::string> messages;
    std::unique_ptr<CLecternApp> app = std::make_unique<CLecternApp>(
        [this](const std::string& text) { messages.push_back(text); });
    RecordingShell shell;

private:
    std::filesystem::path before_;
};
