// Write to pager and Read from pager: the settings move between the window and the pager's
// EEPROM over the cable, and every write is read back before it counts as done.
#include "application.h"
#include "build_image.h"
#include "image_checksum.h"
#include "image_layout.h"
#include "lpt_ports.h"
#include "main_page.h"
#include "model_check.h"
#include "pager_cable.h"
#include "pager_image.h"
#include "parse_image.h"
#include "pll_chip.h"
#include "programmer_state.h"
#include "state_form.h"
#include "write_verification.h"

#include <algorithm>

namespace model {

using namespace image;

using form::Beep;

namespace {

const std::string link_error = "Link error, please check Connection";

// Holds the cable for one run of link steps: the windows are held, so that what the user types
// or clicks meanwhile is dropped, and the port chosen in the LPT menu is claimed. Both are let
// go before the command shows any box, so that neither the user's input nor a printer on the
// same port waits on the box.
class CableHeld {
public:
    explicit CableHeld(pager_link::PagerCable& cable) : cable_(cable) {
        form::Application().Ui().TransferBegins();
        held_ = cable_.claim_port(lpt_number(port_base));
    }
    ~CableHeld() {
        if (held_)
            cable_.free_port();
        form::Application().Ui().TransferEnds();
    }
    CableHeld(const CableHeld&) = delete;
    CableHeld& operator=(const CableHeld&) = delete;

    bool held() const { return held_; }

private:
    pager_link::PagerCable& cable_;
    bool held_ = false;
};

void StepProgress() {
    State_Form->ProgressBar1.StepBy(1);
}

} // namespace

form::TNotifyEvent TMain_Page::RunsAlone(void (TMain_Page::*command)()) {
    return [this, command] {
        if (command_running_)
            return;
        command_running_ = true;
        struct Done {
            bool& running;
            ~Done() { running = false; }
        } done{command_running_};
        (this->*command)();
    };
}

TMain_Page::PagerRead TMain_Page::ReadPager(PagerImage& image) {
    if (!cable_.read_eeprom(image, StepProgress))
        return PagerRead::Failed;
    if (image_checksum_matches(image))
        return PagerRead::Good;
    PagerImage again{};
    if (!cable_.read_eeprom(again, StepProgress))
        return PagerRead::Failed;
    if (image_checksum_matches(again)) {
        image = again;
        return PagerRead::Good;
    }
    if (again != image)
        return PagerRead::Failed;
    Log("The checksum of the pager's image is wrong.");
    return PagerRead::ChecksumWrong;
}

bool TMain_Page::OnCable(const std::function<bool()>& steps) {
    const CableHeld hold(cable_);
    if (!hold.held())
        return false;
    if (steps())
        return true;
    cable_.release_link();
    return false;
}

void TMain_Page::LinkFailed() {
    Beep();
    Log(link_error);
    form::ShowMessage(link_error);
}

void TMain_Page::ShowProgress(const std::string& caption, int maximum) {
    State_Form->SetCaption(caption);
    State_Form->ProgressBar1.SetMax(maximum);
    State_Form->Show();
    State_Form->ProgressBar1.StepIt();
}

void TMain_Page::WritetoPager1Click() {
    // Built first, so that a field without a number ends the Write before the pager is read.
    build_image(*this);
    const bool opened = OnCable([this] {
        return cable_.check_link() && ReadPager(pager_image) != PagerRead::Failed &&
               cable_.release_link();
    });
    if (!opened)
        return LinkFailed();
    if (!model_check(pager_image))
        return;
    TakePagerChipAndFirmware();
    NormaliseFields();
    build_image(*this);

    PagerImage read_back{};
    const bool written = OnCable([this, &read_back] {
        if (!cable_.check_link())
            return false;
        State_Form->Left = Left + 150;
        State_Form->Top = Top + 200;
        ShowProgress("Writing to eeprom.Please waiting...", 128);
        const bool transferred = cable_.write_eeprom(pager_image, StepProgress) &&
                                 cable_.read_eeprom(read_back, StepProgress);
        State_Form->Close();
        // The read-back decides whether the write counts; a port failing now is only reported.
        if (transferred)
            cable_.release_link();
        return transferred;
    });
    if (!written)
        return LinkFailed();
    if (const std::string error = verify_error(pager_image, read_back); !error.empty()) {
        Beep();
        Log(error);
        form::ShowMessage(error);
        return;
    }
    Log("Write eeprom OK!");
    IncrementAddresses();
    IncrementSerialNumber();
}

void TMain_Page::ReadFromPager1Click() {
    PagerImage read{};
    const bool done = OnCable([this, &read] {
        if (!cable_.check_link())
            return false;
        ShowProgress("Reading from eeprom.Please waiting...", 256);
        const PagerRead outcome = ReadPager(read);
        State_Form->Close();
        return outcome != PagerRead::Failed && cable_.release_link();
    });
    if (!done)
        return LinkFailed();
    pager_image = read;
    if (!model_check(pager_image) || !ImageDigitsAccepted())
        return;
    parse_image(*this);
    LoadedImageEnableRules();
    Log("Read from eeprom OK!");
    LoadedImageFieldRules();
    form::ShowMessage("Read from eeprom OK!");
    NormaliseFields();
}

// The pager keeps its own PLL chip and firmware; a step the rebuilt list still offers stays
// chosen, with the frequency on its grid.
void TMain_Page::TakePagerChipAndFirmware() {
    if (customer_build == 0)
        set_pll_chip_code(*this, image::bit(pager_image[image::band_and_step], 7)
                                     ? pll_chip_without_entry
                                     : image::bit(pager_image[image::hand_coding], 2));
    FirmwareVer.SetItemIndex(pager_image[image::firmware] != 0 ? 1 : 0);
    const std::string step = Frequency_step.Text();
    const std::string frequency = Frequency.Text();
    FirmwareVerChange();
    const auto& steps = Frequency_step.Items();
    const auto kept = std::find(steps.begin(), steps.end(), step);
    if (step.empty() || kept == steps.end())
        return;
    Frequency_step.SetItemIndex(static_cast<int>(kept - steps.begin()));
    Frequency.SetText(frequency);
}

} // namespace model
