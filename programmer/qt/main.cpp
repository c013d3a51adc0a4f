// The program entry of z4_prog: the settings window and the progress window, then the
// message loop. Anything that escapes start-up or the loop is shown in the exception box and
// the program ends with status 0; only a stopped cable timer ends it with a failure status.
#include "application.h"
#include "exception.h"
#include "main_page.h"
#include "main_window.h"
#include "parallel_port_link.h"
#include "port_access.h"
#include "qt_ui_services.h"
#include "state_form.h"
#include "state_window.h"
#include "stop_with_message_box.h"

#include <QApplication>
#include <QIcon>
#include <iostream>

namespace {

// What the programmer's libraries report goes to the standard error stream under the program's
// name.
void ReportOnStandardError(const std::string& text) {
    std::cerr << "z4_prog: " << text << '\n';
}

// Runs the two windows over the given port access until the main window closes.
void RunProgrammer(QApplication& application, pager_link::ParallelPortLink& cable) {
    model::TMain_Page main_page(
        cable.port_access(), [&cable] { cable.link().timer_init(); }, cable.cable(),
        ReportOnStandardError);
    model::Main_Page = &main_page;
    qt_skin::MainWindow main_window(main_page);
    model::TState_Form state_form;
    model::State_Form = &state_form;
    qt_skin::StateWindow state_window(state_form, &main_window);
    main_page.Show();
    application.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(":/icons/z4_prog.png"));
    qt_skin::QtUiServices desktop;
    form::Application().Title = "z4_prog";
    form::Application().SetServices(&desktop);
    qt_skin::StopWithMessageBox stop(ReportOnStandardError);
    try {
        pager_link::ParallelPortLink cable(stop, ReportOnStandardError);
        RunProgrammer(application, cable);
    } catch (const std::exception& error) {
        form::Application().HandleException(error);
    } catch (...) {
        form::Application().HandleException(form::Exception(""));
    }
    return 0;
}
