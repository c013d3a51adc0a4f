/*
 * Keeps one TApplication for the process and routes beeps, messages and exception boxes to its
 * desktop services, which must be set before any of them is called.
 */
#include "application.h"

#include "exception.h"

namespace form {

UiServices& TApplication::Ui() {
    if (!services_)
        throw Exception("No desktop services set up");
    return *services_;
}

void TApplication::HandleException(const std::exception& error) {
    Ui().ShowException(error.what(), Title);
}

TApplication& Application() {
    static TApplication application;
    return application;
}

void Beep() {
    Application().Ui().Beep();
}

void ShowMessage(const std::string& text) {
    Application().Ui().ShowMessage(text, Application().Title);
}

} // namespace form
