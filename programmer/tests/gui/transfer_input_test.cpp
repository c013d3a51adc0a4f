// What the user types or clicks while a transfer holds the window goes nowhere: no command
// runs after the transfer, no key reaches a field. The same input after the command acts. A
// request to close the window while a Write runs goes nowhere too.
#include "build_image.h"
#include "main_window_fixture.h"
#include "microwire_eeprom.h"
#include "pager_cable.h"
#include "qt_ui_services.h"
#include "state_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace image;
using namespace model;

namespace {

// The pager cable with a hand on it: `during_write` runs once in each write, at its progress
// step `hand_at_step` (one step per word), halfway unless a test sets another.
class CableWithHand : public pager_link::PagerCable {
public:
    explicit CableWithHand(pager_link::PagerCable& cable) : cable_(cable) {}

    bool claim_port(int lpt) override { return cable_.claim_port(lpt); }
    void free_port() override { cable_.free_port(); }
    bool check_link() override { return cable_.check_link(); }
    bool read_eeprom(PagerImage& image, const pager_link::TransferStep& step) override {
        return cable_.read_eeprom(image, step);
    }
    bool write_eeprom(const PagerImage& image, const pager_link::TransferStep& step) override {
        ++writes;
        int words = 0;
        return cable_.write_eeprom(image, [&] {
            step();
            if (++words == hand_at_step && during_write)
                during_write();
        });
    }
    bool release_link() override { return cable_.release_link(); }

    std::function<void()> during_write;
    int hand_at_step = 64;
    int writes = 0;

private:
    pager_link::PagerCable& cable_;
};

// The desktop's own transfers with the boxes recorded, so that a stray command's box cannot
// wait for a click.
class QtTransfers : public qt_skin::QtUiServices {
public:
    QtTransfers() { form::Application().SetServices(this); }
    ~QtTransfers() override { form::Application().SetServices(nullptr); }

    void ShowMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }

    std::vector<std::string> messages;
};

// The window system's way of handing the user's input over: queued, to arrive when the event
// loop runs.
void PostKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

void PostClick(QWidget* on, QPoint at) {
    const QPointF local(at);
    const QPointF global(on->mapToGlobal(at));
    QCoreApplication::postEvent(on, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                    Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(on, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                    Qt::LeftButton, Qt::NoButton, {}));
}

// What a desktop's window manager does when a dialog closes: its owner is active again.
class OwnerActiveAgain : public QObject {
public:
    explicit OwnerActiveAgain(QWidget& dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            QApplication::setActiveWindow(static_cast<QWidget*>(watched)->parentWidget());
        return false;
    }
};

// The window with its progress window, over a pager that holds what the window shows, the
// serial number set to count up: ready for a Write.
class ReadyToWrite : public MainWindowTest {
protected:
    void SetUp() override {
        cable = &hand;
        MainWindowTest::SetUp();
        build_image(*page);
        rig.chip->LoadImage(pager_image);
        page->CheckBox1.SetChecked(true);
        progress = std::make_unique<qt_skin::StateWindow>(state_form, window.get());
    }

    CableWithHand hand{rig.pager_cable};
    std::unique_ptr<qt_skin::StateWindow> progress;
};

class TransferInput : public ReadyToWrite {
protected:
    void SetUp() override {
        ReadyToWrite::SetUp();
        window_manager = std::make_unique<OwnerActiveAgain>(*progress);
        Focus(page->Hello_msg);
        Shown<QLineEdit>(page->Hello_msg)->selectAll();
    }

    void Choose(const form::TMenuItem& item) { window->ActionFor(item)->trigger(); }

    QtTransfers desktop;
    std::unique_ptr<OwnerActiveAgain> window_manager;
};

// What the input does when it is acted on.
enum class Effect { Writes, Reads, Types };

struct Input {
    const char* what;
    std::function<void(qt_skin::MainWindow&, TMain_Page&)> make;
    Effect effect;
};

class EachInput : public TransferInput, public ::testing::WithParamInterface<Input> {
protected:
    void Make() { GetParam().make(*window, *page); }
};

// Made again after the command, each input does act: a Write or a Read runs, or the field
// takes the key.
TEST_P(EachInput, MadeDuringAWriteIsDroppedAndMadeAfterItActs) {
    hand.during_write = [this] {
        Make();
    };
    Choose(page->WritetoPager1);
    hand.during_write = nullptr;
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(hand.writes, 1);
    EXPECT_EQ(page->Serial_no.Text(), "12345679");
    EXPECT_EQ(rig.chip->ReadImage()[7], 8) << "the pager holds the serial number shown before";
    EXPECT_EQ(log().back(), "Write eeprom OK!");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(page->Hello_msg.Text(), "HAPPY EVERYDAY");

    Make();
    QApplication::processEvents();
    QApplication::processEvents();
    switch (GetParam().effect) {
    case Effect::Writes:
        EXPECT_EQ(hand.writes, 2);
        break;
    case Effect::Reads:
        EXPECT_EQ(desktop.messages, std::vector<std::string>{"Read from eeprom OK!"});
        break;
    case Effect::Types:
        EXPECT_EQ(page->Hello_msg.Text(), "X");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EachInput,
    ::testing::Values(
        Input{"WriteKey",
              [](qt_skin::MainWindow& window, TMain_Page&) {
                  PostKey(window.focusWidget(), Qt::Key_W, Qt::AltModifier, "w");
              },
              Effect::Writes},
        Input{"ReadKey",
              [](qt_skin::MainWindow& window, TMain_Page&) {
                  PostKey(window.focusWidget(), Qt::Key_R, Qt::AltModifier, "r");
              },
              Effect::Reads},
        Input{"ClickOnWriteInTheMenuBar",
              [](qt_skin::MainWindow& window, TMain_Page& page) {
                  QMenuBar* bar = window.menuBar();
                  PostClick(bar,
                            bar->actionGeometry(window.ActionFor(page.WritetoPager1)).center());
              },
              Effect::Writes},
        Input{"KeyIntoTheField",
              [](qt_skin::MainWindow& window, TMain_Page&) {
                  PostKey(window.focusWidget(), Qt::Key_X, Qt::NoModifier, "X");
              },
              Effect::Types}),
    [](const auto& info) { return info.param.what; });

// How a request to close the window reaches it: through Qt's close, which the close box and
// File > Exit take too, or as the window system's close event, queued until the event loop
// runs, as a window manager's close (its button, Alt+F4) arrives.
struct CloseRequest {
    const char* how;
    std::function<void(QWidget&)> make;
};

const CloseRequest close_call{"CloseCall", [](QWidget& window) {
                                  window.close();
                              }};
const CloseRequest window_system_close{"WindowSystemClose", [](QWidget& window) {
                                           QCoreApplication::postEvent(window.windowHandle(),
                                                                       new QCloseEvent);
                                       }};

// What the pager does during a Write, and how the window tells of it.
struct WriteOutcome {
    const char* what;
    std::function<void(LinkRig&)> arrange;
    // The write's progress step at which the close is requested.
    int close_at_step;
    // The log line it ends with, or how that line begins.
    std::string log_line;
    bool box_and_beep;
};

void PrintTo(const CloseRequest& request, std::ostream* out) {
    *out << request.how;
}

void PrintTo(const WriteOutcome& outcome, std::ostream* out) {
    *out << outcome.what;
}

// The pager's chip takes 30 ms to program each word.
void ChipTooSlow(LinkRig& rig) {
    const auto image = rig.chip->ReadImage();
    *rig.chip = link_sim::MicrowireEeprom(
        link_sim::MicrowireEeprom::Organisation{.write_cycle = std::chrono::milliseconds(30)});
    rig.chip->LoadImage(image);
}

// The desktop's own boxes with the beeps counted. The user asks to close the window while a
// box is open, and then closes the box.
class BoxesShown : public qt_skin::QtUiServices {
public:
    explicit BoxesShown(std::function<void()> while_open) : while_open_(std::move(while_open)) {
        form::Application().SetServices(this);
    }
    ~BoxesShown() override { form::Application().SetServices(nullptr); }

    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& text, const std::string& caption) override {
        boxes.push_back(text);
        AnswerWhenShown<QMessageBox>([this](QMessageBox& box) {
            while_open_();
            box.accept();
        });
        QtUiServices::ShowMessage(text, caption);
    }

    std::vector<std::string> boxes;
    int beeps = 0;

private:
    std::function<void()> while_open_;
};

class CloseDuringAWrite
    : public ReadyToWrite,
      public ::testing::WithParamInterface<std::tuple<WriteOutcome, CloseRequest>> {
protected:
    void SetUp() override {
        ReadyToWrite::SetUp();
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &counter,
                         [this] { ++last_window_closed; });
    }

    void RequestClose() {
        std::get<CloseRequest>(GetParam()).make(*window);
        QApplication::processEvents();
    }

    std::vector<bool> shown_while_box_open;
    BoxesShown desktop{[this] {
        RequestClose();
        shown_while_box_open.push_back(window->isVisible());
    }};
    QObject counter;
    int last_window_closed = 0;
};

// The close requested while the write runs, and again while its box is open, goes nowhere: the
// window stays to tell how the Write went, and the program runs on. Closed after the command,
// the window goes and the program ends as before, port access left alone. The program's event
// loop runs throughout, as it does when the user clicks Write.
TEST_P(CloseDuringAWrite, LeavesTheWindowToShowTheOutcomeAndACloseAfterItEndsTheProgram) {
    const WriteOutcome& outcome = std::get<WriteOutcome>(GetParam());
    outcome.arrange(rig);
    hand.hand_at_step = outcome.close_at_step;
    hand.during_write = [this] {
        RequestClose();
    };
    QTimer::singleShot(0, [&] {
        window->ActionFor(page->WritetoPager1)->trigger();

        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(page->IsShown());
        EXPECT_EQ(last_window_closed, 0);
        EXPECT_EQ(log().back().rfind(outcome.log_line, 0), 0u) << log().back();
        EXPECT_TRUE(Shown<QPlainTextEdit>(page->Memo1)
                        ->toPlainText()
                        .endsWith(QString::fromStdString(log().back())));
        if (outcome.box_and_beep) {
            EXPECT_EQ(desktop.boxes, std::vector<std::string>{log().back()});
            EXPECT_EQ(shown_while_box_open, std::vector<bool>{true});
            EXPECT_EQ(desktop.beeps, 1);
        } else {
            EXPECT_TRUE(desktop.boxes.empty());
            EXPECT_EQ(desktop.beeps, 0);
        }
        EXPECT_EQ(page->Serial_no.Text(), outcome.box_and_beep ? "12345678" : "12345679");

        RequestClose();
        if (window->isVisible()) {
            ADD_FAILURE() << "the window stayed after the command";
            QApplication::quit();
        }
    });
    QApplication::exec();

    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(last_window_closed, 1);
    EXPECT_EQ(ports->close_calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CloseDuringAWrite,
    ::testing::Combine(
        ::testing::Values(WriteOutcome{"Written", [](LinkRig&) {}, 64, "Write eeprom OK!", false},
                          WriteOutcome{"PagerPulledAfterWord40",
                                       [](LinkRig& rig) { rig.cable.PullPagerAfterWord(40); }, 64,
                                       "Verify error at word ", true},
                          WriteOutcome{"ChipStillBusyAtTheLimit", ChipTooSlow, 2,
                                       "Link error, please check Connection", true}),
        ::testing::Values(close_call, window_system_close)),
    [](const auto& info) {
        return std::string(std::get<WriteOutcome>(info.param).what) +
               std::get<CloseRequest>(info.param).how;
    });

} // namespace
