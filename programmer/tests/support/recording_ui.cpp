/*
 * Records what the window asks of the desktop services, installed application-wide for the
 * object's lifetime.
 */
#include "recording_ui.h"

// The destructor installs nullptr again, so the application is not left holding this object once
// it is destroyed.
RecordingUi::RecordingUi() {
    form::Application().Title = "z4_prog";
    form::Application().SetServices(this);
}

RecordingUi::~RecordingUi() {
    form::Application().SetServices(nullptr);
}

void RecordingUi::ShowMessage(const std::string& text, const std::string& caption) {
    messages.push_back(text);
    last_caption = caption;
    if (while_message_shown)
        while_message_shown();
}

void RecordingUi::ShowException(const std::string& message, const std::string& caption) {
    exceptions.push_back(message);
    last_caption = caption;
}

std::optional<std::string> RecordingUi::ExecuteFileDialog(const form::TFileDialog& dialog) {
    dialogs_shown.push_back(dialog.kind);
    // An empty answer queue means the user cancelled; each queued answer is used once, in order.
    if (dialog_answers.empty())
        return std::nullopt;
    auto answer = dialog_answers.front();
    dialog_answers.pop_front();
    return answer;
}

void RecordingUi::TransferBegins() {
    ++transfers;
    transfer_under_way = true;
}
