// Lectern: shows a read-me, help or info file, set up by its command line.
#include "lectern_app.h"
#include "qt_shell.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The command line is the viewer's alone: Qt gets only the program name, so that words such
    // as "-title" or "-geometry" cannot take the file name that follows them.
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    QApplication::setApplicationName("Lectern");
    QApplication::setApplicationVersion("1.3.0.0");
    lectern::app::CLecternApp app([](const std::string& text) {
        lectern::qt::ShowLecternMessage(text, QApplication::activeWindow());
    });
    lectern::qt::CQtLecternShell shell; // the frame goes before the document it shows
    if (!app.InitInstance(argc, argv, lectern::qt::PrimaryScreenSize(), shell))
        return 1;
    return QApplication::exec();
}
