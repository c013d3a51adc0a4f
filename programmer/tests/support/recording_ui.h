#pragma once

#include "application.h"
#include "file_dialog.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Desktop services that record what the window asked of them; installed for each test.
class RecordingUi : public form::UiServices {
public:
    RecordingUi();
    ~RecordingUi() override;

    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowException(const std::string& message, const std::string& caption) override;
    std::optional<std::string> ExecuteFileDialog(const form::TFileDialog& dialog) override;

    int beeps = 0;
    std::vector<std::string> messages;
    std::vector<std::string> exceptions;
    std::string last_caption;
    // Answers for the next file dialogs, in order; nothing means the user cancels.
    std::deque<std::optional<std::string>> dialog_answers;
    std::vector<form::TFileDialog::Kind> dialogs_shown;
};
