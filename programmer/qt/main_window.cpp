#include "main_window.h"

#include "page_layouts.h"
#include "screen_font.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace qt_skin {

namespace {

constexpr int pages_height = 393;
constexpr QSize memo_size{522, 41};

} // namespace

MainWindow::MainWindow(model::TMain_Page& page)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      page_(page) {
    setObjectName(QString::fromStdString(page_.Name));
    setFont(screen_fonts::ScreenFont(page_.Font.Name, page_.Font.Height, page_.Font.Bold));
    menu_ = BuildMenuBar(page_.MainMenu1, *menuBar());
    BuildPages();
    ChainTabOrder();

    const int menu_height = menuBar()->sizeHint().height();
    setFixedSize(page_.ClientWidth, page_.ClientHeight + menu_height);
    const QRect desktop = QApplication::primaryScreen()->availableGeometry();
    move(desktop.center() - rect().center());
    TellModelWhereItStands();

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusMoved(now); });
    page_.SetViewHook([this] { RefreshForm(); });
    RefreshForm();
}

MainWindow::~MainWindow() {
    // The widgets go after the bindings; their last focus moves must not reach them.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    page_.SetViewHook(nullptr);
}

QAction* MainWindow::ActionFor(const form::TMenuItem& item) const {
    for (const auto& binding : menu_)
        if (&binding->Item() == &item)
            return &binding->Action();
    return nullptr;
}

void MainWindow::BuildPages() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pages_ = skin_.Pages(page_.PageControl1, client);
    pages_->setFixedHeight(pages_height);
    LayOutPageOne(page_, skin_, *skin_.Page(page_.TabSheet1, *pages_));
    LayOutPageTwo(page_, skin_, *skin_.Page(page_.TabSheet2, *pages_));
    LayOutPageThree(page_, skin_, *skin_.Page(page_.TabSheet3, *pages_));
    LayOutTestPage(page_, skin_, *skin_.Page(page_.TabSheet4, *pages_));
    skin_.PagesComplete();
    column->addWidget(pages_);

    QPlainTextEdit* memo = skin_.Memo(page_.Memo1, client);
    memo->setFixedSize(memo_size);
    column->addStretch();
    column->addWidget(memo, 0, Qt::AlignHCenter);
    column->addStretch();
}

void MainWindow::ChainTabOrder() {
    QWidget* previous = nullptr;
    for (form::TControl* control : page_.TabOrder()) {
        QWidget* widget = skin_.WidgetFor(*control);
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

// Qt moved the focus: the model's active control follows, which runs the exit rule of the
// field left. If that rule takes the focus elsewhere, Qt follows the model.
void MainWindow::FocusMoved(QWidget* now) {
    if (!now || now->window() != this || taking_focus_)
        return;
    form::TControl* control = skin_.ControlFor(now);
    if (!control)
        return;
    skin_.TakeUserPage();
    taking_focus_ = true;
    page_.FocusChanged(control);
    taking_focus_ = false;
    ShowModelFocus();
}

void MainWindow::ShowModelFocus() {
    const form::TControl* active = page_.ActiveControl();
    if (!active)
        return;
    QWidget* widget = skin_.WidgetFor(*active);
    if (widget && skin_.ControlFor(QApplication::focusWidget()) != active)
        widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::RefreshForm() {
    setWindowTitle(QString::fromLatin1(page_.Caption()));
    if (!taking_focus_)
        ShowModelFocus();
    if (page_.IsShown() == shown_)
        return;
    shown_ = page_.IsShown();
    if (shown_)
        show();
    else
        close();
}

// The close box ends the program like File > Exit, but leaves port access alone. While a
// command runs, a close request from the user or the window system goes nowhere, like the
// user's other input then: a Write must not go on unseen, nor its outcome go untold. A close
// the settings window makes itself is always carried out.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (page_.IsShown() && !page_.CanClose()) {
        event->ignore();
        return;
    }
    shown_ = false;
    if (page_.IsShown())
        page_.Close();
    QMainWindow::closeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    TellModelWhereItStands();
}

// The settings window's place is that of its outer corner, frame included, as the progress
// window is placed relative to it.
void MainWindow::TellModelWhereItStands() {
    const QPoint corner = frameGeometry().topLeft();
    page_.Left = corner.x();
    page_.Top = corner.y();
}

} // namespace qt_skin
