// Write to pager and Read from pager: the settings move between the window and the pager's
// EEPROM over the cable, and every write is read back before it counts as done.
#include "application.h"
#include "build_image.h"
#include "image_checksum.h"
#include "image_layout.h"
#include "main_page.h"
#include "model_check.h"
#include "pager_cable.h"
#include "pager_image.h"
#include "parse_image.h"
#include "pll_chip.h"
#include "port_base.h"
#include "programmer_state.h"
#include "state_form.h"
#include "write_verification.h"

#include <algorithm>

namespace model {

using form::Beep;

namespace {

const std::string link_error = "Link error, please check Connection";

// Holds the port chosen in the LPT menu while a command drives the cable.
class PortHeld {
public:
    explicit PortHeld(pager_link::PagerCable& cable)
        : cable_(cable), held_(cable.claim_port(port_base)) {}
    ~PortHeld() {
        if (held_)
            cable_.free_port();
    }
    PortHeld(const PortHeld&) = delete;
    PortHeld& operator=(const PortHeld&) = delete;

    bool held() const { return held_; }

private:
    pager_link::PagerCable& cable_;
    bool held_;
};

void StepProgress() {
    State_Form->ProgressBar1.StepBy(1);
}

} // namespace

void TMain_Page::RunAlone(const std::function<void()>& command) {
    if (command_running_)
        return;
    command_running_ = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{command_running_};
    command();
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

void TMain_Page::LinkFailed(bool port_held) {
    if (port_held)
        cable_.release_link();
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
    build_image(*this);
    const PortHeld port(cable_);
    if (!port.held() || !cable_.check_link())
        return LinkFailed(port.held());
    const PagerRead opening = ReadPager(pager_image);
    if (opening == PagerRead::Failed || !cable_.release_link())
        return LinkFailed(true);
    if (!model_check(pager_image))
        return;
    TakePagerChipAndFirmware();
    NormaliseFields();
    build_image(*this);
    if (!cable_.check_link())
        return LinkFailed(true);

    State_Form->Left = Left + 150;
    State_Form->Top = Top + 200;
    ShowProgress("Writing to eeprom.Please waiting...", 128);
    PagerImage read_back{};
    const bool transferred = cable_.write_eeprom(pager_image, StepProgress) &&
                             cable_.read_eeprom(read_back, StepProgress);
    State_Form->Close();
    if (!transferred)
        return LinkFailed(true);
    cable_.release_link();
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
    {
        const PortHeld port(cable_);
        if (!port.held() || !cable_.check_link())
            return LinkFailed(port.held());
        ShowProgress("Reading from eeprom.Please waiting...", 256);
        const PagerRead outcome = ReadPager(read);
        State_Form->Close();
        if (outcome == PagerRead::Failed || !cable_.release_link())
            return LinkFailed(true);
    }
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
