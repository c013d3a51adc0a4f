// Write to pager and Read from pager through the window, against a simulated EEPROM.
#include "image_file.h"
#include "pager_fixture.h"
#include "pll_chip.h"
#include "temp_folder.h"
#include "window_settings.h"

#include <gtest/gtest.h>

using namespace image;
using namespace model;

namespace {

// Used both as a log line and as the message box text.
const std::string link_error = "Link error, please check Connection";
const std::string model_error = "Model Error, please check...";

using PagerCommands = PagerOnCable;

// Write puts the window's image into the simulated EEPROM; a fresh window then reads it back.
TEST_F(PagerCommands, WriteThenReadBringsEverySettingBack) {
    page->Hello_msg.SetText("ON THE PAGER");
    page->Frequency.SetText("150.01250");
    page->sc_address2.SetText("0000800");
    page->N_canned_msg7.SetText("LATER");
    page->Daily_Alarm_checkbox.SetChecked(false);
    page->Alert_type.SetItemIndex(3);
    const std::size_t before = log().size();
    Write();
    EXPECT_EQ(LogSince(before), Lines{"Write eeprom OK!"});
    const PagerImage written = pager_image;
    EXPECT_EQ(PagerContents(), written);

    Start();
    Read();
    EXPECT_EQ(ui.messages, Lines{"Read from eeprom OK!"});
    EXPECT_EQ(log().back(), "Read from eeprom OK!");
    // The hello text comes back padded with blanks to 14 characters.
    EXPECT_EQ(page->Hello_msg.Text(), "ON THE PAGER  ");
    EXPECT_EQ(page->Frequency.Text(), "150.01250");
    EXPECT_EQ(page->sc_address2.Text(), "0000800");
    EXPECT_EQ(WindowImage(), written);
}

TEST_F(PagerCommands, WriteLeavesTheEepromWriteProtected) {
    // Write turns write enable on for its writes and must turn it off again when it is done.
    Write();
    ASSERT_EQ(log().back(), "Write eeprom OK!");
    EXPECT_FALSE(rig.chip->WriteEnabled());
}

// A command for the shared tests: its name for the test names, the menu item to click and the
// number of port claims it makes.
struct Command {
    const char* name;
    form::TMenuItem TMain_Page::*item;
    // Each run of link steps claims the port anew: the Write's opening read and its write.
    int claims;
};

const Command write_command{"Write", &TMain_Page::WritetoPager1, 2};
const Command read_command{"Read", &TMain_Page::ReadFromPager1, 1};

class EitherCommand : public PagerOnCable, public ::testing::WithParamInterface<Command> {
protected:
    // UserClick goes through the menu item, so a greyed item would not run.
    void Run() { ((*page).*GetParam().item).UserClick(); }
};

TEST_P(EitherCommand, WithoutACableBeepsLogsAndShowsOneBoxAndTouchesNothing) {
    // With the status lines held at 0xFF the link check fails before any transfer.
    rig.cable.HoldStatus(0xFF);
    const PagerImage pager = PagerContents();
    const auto settings = WindowSettings(*page);
    const std::size_t before = log().size();
    Run();
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(LogSince(before), Lines{link_error});
    EXPECT_EQ(ui.messages, Lines{link_error});
    EXPECT_EQ(PagerContents(), pager);
    EXPECT_EQ(WindowSettings(*page), settings);
    // The data and control lines are the same as after a successful run, so a failed link also
    // leaves them released.
    EXPECT_EQ(rig.cable.Data(), 0x0C);
    EXPECT_EQ(rig.cable.Control(), 0x01);
}

// With the other model's bit set on the pager, both commands stop with only a box: no beep, and
// neither the pager, the image nor the window changes.
TEST_P(EitherCommand, APagerOfTheOtherModelIsRefusedWithABoxAlone) {
    PagerHoldsChanged([](PagerImage& image) { image[0x50] |= 0x20; });
    const PagerImage pager = PagerContents();
    const auto settings = WindowSettings(*page);
    Run();
    EXPECT_EQ(ui.messages, Lines{model_error});
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_EQ(PagerContents(), pager);
    EXPECT_EQ(pager_image, pager);
    EXPECT_EQ(WindowSettings(*page), settings);
}

TEST_P(EitherCommand, HoldsThePortOnlyWhileItRuns) {
    Run();
    // held returns to 0 and ui.transfers matches the claims, so each claim is one transfer, shown
    // and then closed.
    EXPECT_EQ(rig.claim.claims, GetParam().claims);
    EXPECT_EQ(rig.claim.held, 0);
    EXPECT_EQ(ui.transfers, GetParam().claims);
    EXPECT_FALSE(ui.transfer_under_way);
}

TEST_P(EitherCommand, LeavesTheLinesReleased) {
    Run();
    EXPECT_EQ(rig.cable.Data(), 0x0C);
    EXPECT_EQ(rig.cable.Control(), 0x01);
}

INSTANTIATE_TEST_SUITE_P(Commands, EitherCommand, ::testing::Values(write_command, read_command),
                         [](const auto& info) { return info.param.name; });

// The window is set to firmware 0, but Write takes chip code 2 and the R2 firmware from the pager.
// The window then shows the R2 step list and the pager keeps both values.
TEST_F(PagerCommands, WriteKeepsThePagersChipCodeTwoAndFirmwareR2) {
    PagerHoldsChanged([](PagerImage& image) {
        image[0x46] |= 0x80;
        image[0x2B] = 1;
    });
    SetFirmware(0);
    Write();
    EXPECT_EQ(log().back(), "Write eeprom OK!");
    EXPECT_EQ(page->PLL_select.ItemIndex(), -1);
    EXPECT_EQ(pll_chip_code(*page), 2);
    EXPECT_EQ(page->FirmwareVer.ItemIndex(), 1);
    EXPECT_EQ(page->Frequency_step.Items(),
              (std::vector<std::string>{"12.5kHz", "10kHz", "6.25kHz", "5kHz"}));
    const PagerImage pager = PagerContents();
    EXPECT_TRUE(pager[0x46] & 0x80);
    EXPECT_NE(pager[0x2B], 0);
}

// The window's firmware and step, the pager's firmware byte and the step and frequency expected
// after Write.
struct StepCase {
    const char* what;
    int window_firmware;
    const char* window_step;
    std::uint8_t pager_firmware;
    const char* step_after;
    const char* frequency_after;
};

class StepAcrossFirmware : public PagerOnCable, public ::testing::WithParamInterface<StepCase> {};

// The list rebuilt for the pager's firmware keeps the window's step where it still offers it.
TEST_P(StepAcrossFirmware, WriteKeepsTheWindowsStepWhereTheListOffersIt) {
    const StepCase& c = GetParam();
    // The pager's firmware is set first; Write reads it, and the step list is rebuilt for that
    // firmware.
    PagerHoldsChanged([&](PagerImage& image) { image[0x2B] = c.pager_firmware; });
    SetFirmware(c.window_firmware);
    const auto& steps = page->Frequency_step.Items();
    // The step is looked up by text, because its index depends on the firmware list.
    page->Frequency_step.SetItemIndex(static_cast<int>(
        std::find(steps.begin(), steps.end(), std::string(c.window_step)) - steps.begin()));
    page->Frequency.SetText("138.95500");
    // FrequencyExit runs the frame rule, the one that puts the typed frequency on the step's grid.
    page->FrequencyExit();
    Write();
    EXPECT_EQ(page->Frequency_step.Text(), c.step_after);
    EXPECT_EQ(page->Frequency.Text(), c.frequency_after);
}

// 5kHz is kept in either direction. 10kHz is missing from the R1 list, so the step falls to
// 6.25kHz and 138.95500 moves to 138.96250.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepAcrossFirmware,
    ::testing::Values(StepCase{"FiveKilohertzFromR1ToR2", 0, "5kHz", 1, "5kHz", "138.95500"},
                      StepCase{"FiveKilohertzFromR2ToR1", 1, "5kHz", 0, "5kHz", "138.95500"},
                      StepCase{"TenKilohertzNotOnR1", 1, "10kHz", 0, "6.25kHz", "138.96250"}),
    [](const auto& info) { return info.param.what; });

// An address and its offset entry, the address expected after Write and the number of range
// reports for row 1.
struct IncrementCase {
    const char* what;
    const char* address;
    int offset;
    const char* after;
    int range_reports;
};

class AddressIncrement : public PagerOnCable,
                         public ::testing::WithParamInterface<IncrementCase> {};

TEST_P(AddressIncrement, AWrittenPagerMovesTheAddressOnByItsOffset) {
    const IncrementCase& c = GetParam();
    page->sc_address1.SetText(c.address);
    page->sc_autoinc1.SetItemIndex(c.offset);
    const std::size_t before = log().size();
    Write();
    const Lines lines = LogSince(before);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Write eeprom OK!");
    EXPECT_EQ(page->sc_address1.Text(), c.after);
    // rfind with start 0 finds the text only at the front, so this counts the lines that begin
    // with the row 1 report.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.rfind("Address [1] range out", 0) == 0;
                            }),
              c.range_reports);
}

// 0123456 plus 1 keeps seven digits. 2007663 is the top of the first range, and 2007664 falls in
// the gap before 2007672, so two reports follow.
INSTANTIATE_TEST_SUITE_P(Increments, AddressIncrement,
                         ::testing::Values(IncrementCase{"ByEight", "2004000", 8, "2004008", 0},
                                           IncrementCase{"LeadingZero", "0123456", 1, "0123457", 0},
                                           IncrementCase{"ByNothing", "2004000", 0, "2004000", 0},
                                           IncrementCase{"OutOfRange", "2007663", 1, "2007664", 2}),
                         [](const auto& info) { return info.param.what; });

// The serial and whether the auto box is set, with the serial and beep count expected after Write.
struct SerialCase {
    const char* what;
    bool automatic;
    const char* serial;
    const char* after;
    int beeps;
};

class SerialIncrement : public PagerOnCable, public ::testing::WithParamInterface<SerialCase> {};

TEST_P(SerialIncrement, AutoMovesTheSerialNumberOnByOneUpToTheLastEightDigitOne) {
    const SerialCase& c = GetParam();
    page->Serial_no.SetText(c.serial);
    page->CheckBox1.SetChecked(c.automatic);
    Write();
    EXPECT_EQ(page->Serial_no.Text(), c.after);
    EXPECT_EQ(ui.beeps, c.beeps);
}

// Unlike an address, the serial loses its leading zero when it is moved on; at 99999999 it stays
// and beeps.
INSTANTIATE_TEST_SUITE_P(
    Serials, SerialIncrement,
    ::testing::Values(SerialCase{"Auto", true, "12345678", "12345679", 0},
                      SerialCase{"AutoDropsTheLeadingZero", true, "01234567", "1234568", 0},
                      SerialCase{"NotAuto", false, "12345678", "12345678", 0},
                      SerialCase{"AutoAtTheTop", true, "99999999", "99999999", 1}),
    [](const auto& info) { return info.param.what; });

TEST_F(PagerCommands, TheSerialNumberAtTheTopSaysItCannotGoHigher) {
    page->Serial_no.SetText("99999999");
    page->CheckBox1.SetChecked(true);
    Write();
    EXPECT_EQ(log().back(), "The serial number cannot go higher than 99999999.");
    EXPECT_EQ(PagerContents()[7], 9);
}

// The Read comes before any Write, so the progress window opens at its own Left of 225. After it,
// the Write opens it 150 right of the main window and 200 below it: 100 gives 250 and 40 gives
// 240.
TEST_F(PagerCommands, TheProgressWindowOpensBelowAndRightOfTheMainWindow) {
    page->Left = 100;
    page->Top = 40;
    Read();
    EXPECT_EQ(state_form.Left, 225) << "a Read before any Write opens at the form's own place";
    EXPECT_EQ(state_form.Caption(), "Reading from eeprom.Please waiting...");
    // Read counts 256 steps and Write 128.
    EXPECT_EQ(state_form.ProgressBar1.Max(), 256);

    Write();
    EXPECT_EQ(state_form.Left, 250);
    EXPECT_EQ(state_form.Top, 240);
    EXPECT_EQ(state_form.Caption(), "Writing to eeprom.Please waiting...");
    EXPECT_EQ(state_form.ProgressBar1.Max(), 128);
    EXPECT_FALSE(state_form.IsShown());
}

// Read and Open leave the window alike for the same image: the frequency on the image's own
// step and the enabled states that follow from the values.
TEST_F(PagerCommands, ReadLeavesTheWindowAsOpeningTheSameImageDoes) {
    // The two lists are set without their change handlers, so their enabled states differ from
    // what the values would give. Both Open and Read then make them follow the values.
    page->Frequency_step.SetItemIndex(1);
    page->Frequency.SetText("138.95500");
    page->FrequencyExit();
    page->Urgent_call_addr.SetItemIndex(2);
    page->lcdmannulCB.SetItemIndex(0);
    const PagerImage image = WindowImage();
    PagerHolds(image);
    TempFolder folder;
    const std::string path = folder.File("same.eep");
    // The same image is saved as a file for Open and also put on the pager for Read.
    ASSERT_EQ(save_image_file(path, image), ImageFileResult::Done);

    Start();
    // The queued answer is the path the Open file dialog returns.
    ui.dialog_answers.push_back(path);
    page->Open1.UserClick();
    const auto opened = WindowSettings(*page);
    Start();
    Read();
    EXPECT_EQ(WindowSettings(*page), opened);
    EXPECT_EQ(page->Frequency.Text(), "138.95500");
    EXPECT_FALSE(page->LcdorderComb.Enabled());
    EXPECT_TRUE(page->Urgent_call_tone.Enabled());
}

TEST_F(PagerCommands, NoOtherCommandRunsWhileOneIsRunning) {
    int writes_started = 0;
    // The hook runs while a message box shows, during the Read; a claim made by the Write would
    // mean it started.
    ui.while_message_shown = [&] {
        const std::size_t before = rig.claim.claims;
        Write();
        writes_started += rig.claim.claims != static_cast<int>(before);
    };
    Read();
    EXPECT_EQ(writes_started, 0);
}

} // namespace
