#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace form {

class TFileDialog;

// What the window needs from the desktop: sound, simple boxes, the file dialogs, and a hold on
// the user's input while a transfer with the pager runs.
class UiServices {
public:
    virtual ~UiServices() = default;
    virtual void Beep() = 0;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    virtual void ShowException(const std::string& message, const std::string& caption) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> ExecuteFileDialog(const TFileDialog& dialog) = 0;
    // A transfer with the pager holds the windows from TransferBegins to TransferEnds: keys and
    // clicks the user makes meanwhile are dropped, at the latest by TransferEnds, and never
    // acted on later. The commands show their boxes only outside a transfer, and transfers do
    // not nest.
    virtual void TransferBegins() = 0;
    virtual void TransferEnds() = 0;
};

class TApplication {
public:
    std::string Title;

    void SetServices(UiServices* services) { services_ = services; }
    UiServices& Ui();

    // Shows the error in the exception box, captioned with the title.
    void HandleException(const std::exception& error);

    // An event boundary: an error raised by the handler is shown, and the code that caused
    // the event goes on.
    template <class Handler> void RunEvent(Handler&& handler) {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            HandleException(error);
        }
    }

private:
    UiServices* services_ = nullptr;
};

TApplication& Application();

void Beep();
// A modal box with one OK button and no icon, captioned with the application title.
void ShowMessage(const std::string& text);

} // namespace form
