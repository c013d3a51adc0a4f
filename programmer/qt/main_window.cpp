#include "main_window.h"

#include "font_mapping.h"
#include "page_layouts.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int pages_height = 393;
constexpr QSize memo_size{522, 41};

// The order in which Tab walks the window: the page control, each page's fields, the log.
std::vector<form::TControl*> TabOrder(TMain_Page& p) {
    // clang-format off
    return {&p.PageControl1,
            // Page 1: the address rows, then the settings below them
            &p.sc_addractv1, &p.sc_address1, &p.sc_framno1, &p.sc_autoinc1,
            &p.sc_addractv2, &p.sc_address2, &p.sc_framno2, &p.sc_autoinc2,
            &p.sc_addractv3, &p.sc_address3, &p.sc_framno3, &p.sc_autoinc3,
            &p.sc_addractv4, &p.sc_address4, &p.sc_framno4, &p.sc_autoinc4,
            &p.Daily_Alarm_checkbox, &p.Date_time_disp_checkbox, &p.Sleep_timer_checkbox,
            &p.Pager_off_menu_checkbox, &p.PLL_select, &p.Baud_rate, &p.Frequency,
            &p.Frequency_step, &p.Date_polarity, &p.Serial_no, &p.CheckBox1, &p.Hello_msg,
            &p.Alert_reset, &p.Urgent_call_addr, &p.Urgent_call_tone, &p.Select_tone,
            &p.Alert_duration, &p.Alert_type, &p.Vib_pattern, &p.Special_vib_time,
            &p.Time_format, &p.Date_format, &p.Char_set,
            &p.E2400bs1, &p.E2400bs3, &p.E512bs1, &p.E512bs3, &p.E1200bs1, &p.E1200bs3,
            &p.ModelCB, &p.FirmwareVer,
            // Page 2: the canned messages
            &p.CanMsg_checkbox, &p.CannedMsg_command,
            &p.T_only_msg1, &p.T_only_msg2, &p.T_only_msg3, &p.T_only_msg4,
            &p.N_canned_msg1, &p.N_canned_msg2, &p.N_canned_msg3, &p.N_canned_msg4,
            &p.N_canned_msg5, &p.N_canned_msg6, &p.N_canned_msg7, &p.N_canned_msg8,
            &p.N_canned_msg9, &p.N_canned_msg10, &p.N_canned_msg11, &p.N_canned_msg12,
            &p.N_canned_msg13, &p.N_canned_msg14, &p.N_canned_msg15, &p.N_canned_msg16,
            &p.N_canned_msg17, &p.N_canned_msg18, &p.N_canned_msg19, &p.N_canned_msg20,
            // Page 3: message set, hand coding, OTA, then the rows below the groups
            &p.Dup_msg_rejection_chekbox, &p.Dup_msg_time, &p.Repeat_msg_tone,
            &p.Msg_time_stamp_checkbox, &p.Message_status_checkbox, &p.Unread_disp_checkbox,
            &p.Unread_reminder, &p.Uread_reminder_time, &p.Full_msg, &p.Error_eduction_checkbox,
            &p.Protect_menu_checkbox, &p.Message_order, &p.Num_message,
            &p.Hand_code_pss_checkbox, &p.Baud_handcode_checkbox, &p.Freq_handcode_checkbox,
            &p.Addr_handcode_checkbox, &p.Password,
            &p.OTA_autotime_checkbox, &p.OTA_poweroff_checkbox, &p.OTA_msgdel_checkbox,
            &p.OTA_alertmode_checkbox,
            &p.Out_range_func_checkbox, &p.In_out_range, &p.No_service, &p.Outrange_time,
            &p.LowbattComb, &p.LcdorderComb, &p.lcdmannulCB,
            // The test page, whose tab is hidden
            &p.Re1Chk, &p.Re2Chk, &p.Re3Chk, &p.ORCTChk, &p.CtRadio,
            &p.Memo1};
    // clang-format on
}

} // namespace

MainWindow::MainWindow(TMain_Page& page)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      page_(page) {
    setObjectName(QString::fromStdString(page_.Name));
    setFont(ToQFont(page_.Font));
    menu_ = BuildMenuBar(page_.MainMenu1, *menuBar());
    BuildPages();
    ChainTabOrder();

    const int menu_height = menuBar()->sizeHint().height();
    setFixedSize(page_.ClientWidth, page_.ClientHeight + menu_height);
    const QRect desktop = QApplication::primaryScreen()->availableGeometry();
    move(desktop.center() - rect().center());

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
    for (form::TControl* control : TabOrder(page_)) {
        QWidget* widget = skin_.WidgetFor(*control);
        if (control == &page_.PageControl1)
            widget = pages_->tabBar();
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
    QWidget* widget = active == &page_.PageControl1 ? pages_->tabBar() : skin_.WidgetFor(*active);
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

// The close box ends the program like File > Exit, but leaves port access alone.
void MainWindow::closeEvent(QCloseEvent* event) {
    shown_ = false;
    if (page_.IsShown())
        page_.Close();
    QMainWindow::closeEvent(event);
}
