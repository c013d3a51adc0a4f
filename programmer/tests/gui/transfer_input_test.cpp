// What the user types or clicks while a transfer holds the window goes nowhere: no command
// runs after the transfer, no key reaches a field. The same input after the command acts.
#include "build_image.h"
#include "main_window_fixture.h"
#include "pager_cable.h"
#include "qt_ui_services.h"
#include "state_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace image;
using namespace model;

namespace {

// The pager cable with a hand on it: `during_write` runs once, halfway through each write.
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
            if (++words == 64 && during_write)
                during_write();
        });
    }
    bool release_link() override { return cable_.release_link(); }

    std::function<void()> during_write;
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

class TransferInput : public MainWindowTest {
protected:
    void SetUp() override {
        cable = &hand;
        MainWindowTest::SetUp();
        build_image(*page);
        rig.chip->LoadImage(pager_image);
        page->CheckBox1.SetChecked(true);
        progress = std::make_unique<qt_skin::StateWindow>(state_form, window.get());
        window_manager = std::make_unique<OwnerActiveAgain>(*progress);
        Focus(page->Hello_msg);
        Shown<QLineEdit>(page->Hello_msg)->selectAll();
    }

    void Choose(const form::TMenuItem& item) { window->ActionFor(item)->trigger(); }

    CableWithHand hand{rig.pager_cable};
    QtTransfers desktop;
    std::unique_ptr<qt_skin::StateWindow> progress;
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

} // namespace
