#include "state_window.h"

#include <QCoreApplication>

namespace qt_skin {

namespace {

constexpr QRect bar_place{16, 9, 239, 16};

} // namespace

StateWindow::StateWindow(model::TState_Form& form, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      form_(form), bar_(skin_.Progress(form.ProgressBar1, this)) {
    setObjectName(QString::fromStdString(form_.Name));
    setFixedSize(form_.ClientWidth, form_.ClientHeight);
    bar_->setGeometry(bar_place);
    form_.SetViewHook([this] { RefreshForm(); });
    RefreshForm();
}

StateWindow::~StateWindow() {
    form_.SetViewHook(nullptr);
}

void StateWindow::RefreshForm() {
    setWindowTitle(QString::fromLatin1(form_.Caption()));
    if (form_.IsShown() && !isVisible()) {
        move(form_.Left, form_.Top);
        show();
        raise();
        // Let the window system map and paint the window before the transfer takes the
        // thread; the user's input waits, to be dropped when the transfer ends.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        repaint();
    } else if (!form_.IsShown() && isVisible()) {
        hide();
    }
}

} // namespace qt_skin
