#pragma once

#include "application.h"
#include "file_dialog.h"

#include <deque>
#include <functional>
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
    void TransferBegins() override;
    void TransferEnds() override { transfer_under_way = false; }

    int beeps = 0;
    std::vector<std::string> messages;
    // Runs while a message box is open, as a user's clicks elsewhere would.
    std::function<void()> while_message_shown;
    std::vector<std::string> exceptions;
    std::string last_caption;
    // Answers for the next file dialogs, in order; nothing means the user cancels.
    std::deque<std::optional<std::string>> dialog_answers;
    std::vector<form::TFileDialog::Kind> dialogs_shown;
    // Transfers begun, and whether one holds the windows now.
    int transfers = 0;
    bool transfer_under_way = false;
};
