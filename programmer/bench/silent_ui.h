#pragma once

#include "application.h"
#include "file_dialog.h"

#include <optional>
#include <string>

// Desktop services for a run without a desktop: no sound, every box closed at once, every file
// dialog cancelled. The last text shown is kept, so that a run that went wrong can say why.
class SilentUi : public form::UiServices {
public:
    SilentUi() { form::Application().SetServices(this); }
    ~SilentUi() override { form::Application().SetServices(nullptr); }
    SilentUi(const SilentUi&) = delete;
    SilentUi& operator=(const SilentUi&) = delete;

    void Beep() override {}
    void ShowMessage(const std::string& text, const std::string&) override { last_text = text; }
    void ShowException(const std::string& message, const std::string&) override {
        last_text = message;
    }
    std::optional<std::string> ExecuteFileDialog(const form::TFileDialog&) override {
        return std::nullopt;
    }
    void TransferBegins() override {}
    void TransferEnds() override {}

    std::string last_text;
};
