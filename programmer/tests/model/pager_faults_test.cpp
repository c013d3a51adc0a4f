// Write and Read when the pager, the chip or the line misbehaves: nothing half-done counts as
// done, and nothing garbled is loaded.
#include "pager_fixture.h"
#include "window_settings.h"

#include <gtest/gtest.h>

using namespace image;
using namespace model;

namespace {

using link_sim::MicrowireEeprom;
using namespace std::chrono_literals;

const std::string link_error = "Link error, please check Connection";

class PagerFaults : public PagerOnCable {
protected:
    // A write whose read-back disagrees: beep, log line and box naming a word, no success
    // line, no increments, the lines released. Returns the word named.
    int ExpectVerifyFailure(std::size_t log_before) {
        const Lines lines = LogSince(log_before);
        EXPECT_EQ(ui.beeps, 1);
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Write eeprom OK!"), 0);
        EXPECT_EQ(page->sc_address1.Text(), "2004000") << "no address increment";
        EXPECT_EQ(page->Serial_no.Text(), "12345678") << "no serial increment";
        EXPECT_EQ(rig.cable.Data(), 0x0C);
        int word = -1;
        if (!lines.empty())
            std::sscanf(lines.front().c_str(), "Verify error at word %d:", &word);
        EXPECT_EQ(ui.messages.empty() ? "" : ui.messages.front(), lines.front());
        return word;
    }

    void PrepareIncrements() {
        page->sc_autoinc1.SetItemIndex(8);
        page->CheckBox1.SetChecked(true);
    }
};

// Out of the clip, the pager answers nothing: the read-back finds no word as written.
TEST_F(PagerFaults, APagerPulledOutDuringTheWriteIsNotReportedWritten) {
    PrepareIncrements();
    page->Hello_msg.SetText("NEW GREETING");
    rig.cable.PullPagerAfterWord(40);
    const std::size_t before = log().size();
    Write();
    EXPECT_EQ(ExpectVerifyFailure(before), 0);
}

// A clip that loses contact for a moment: the words before it are written, and the first one
// lost is the one named.
TEST_F(PagerFaults, AClipThatLosesContactIsReportedFromTheFirstWordLost) {
    PrepareIncrements();
    page->Hello_msg.SetText("NEW GREETING");
    page->N_canned_msg1.SetText("ABCDEF");
    rig.cable.PullPagerAfterWord(40, 100ms);
    const std::size_t before = log().size();
    Write();
    const int word = ExpectVerifyFailure(before);
    EXPECT_GE(word, 40);
    EXPECT_LE(word, 127);
}

// The pager's chip takes the given time to program each word, and holds the same image.
void ChipTakes(LinkRig& rig, std::chrono::milliseconds write_cycle) {
    const PagerImage start = rig.chip->ReadImage();
    *rig.chip = MicrowireEeprom(MicrowireEeprom::Organisation{.write_cycle = write_cycle});
    rig.chip->LoadImage(start);
}

class ChipsThatFinishInTime : public PagerFaults,
                              public ::testing::WithParamInterface<std::chrono::milliseconds> {};

// The link waits for each word as long as the chip takes, so slow parts are written whole.
TEST_P(ChipsThatFinishInTime, AreWrittenAndVerified) {
    ChipTakes(rig, GetParam());
    PrepareIncrements();
    page->Hello_msg.SetText("NEW GREETING");
    const std::size_t before = log().size();
    Write();
    EXPECT_EQ(LogSince(before), Lines{"Write eeprom OK!"});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(PagerContents(), pager_image);
    EXPECT_FALSE(rig.chip->WriteEnabled());
    EXPECT_EQ(page->sc_address1.Text(), "2004008");
    EXPECT_EQ(page->Serial_no.Text(), "12345679");
}

INSTANTIATE_TEST_SUITE_P(WriteCycles, ChipsThatFinishInTime,
                         ::testing::Values(3ms, 6ms, 10ms, 12ms), [](const auto& info) {
                             return std::to_string(info.param.count()) + "ms";
                         });

// A chip still busy 25 ms after a word began is taken for a broken link: nothing counts as
// written.
TEST_F(PagerFaults, AChipThatNeverFinishesAWordIsALinkFailure) {
    ChipTakes(rig, 30ms);
    PrepareIncrements();
    page->Hello_msg.SetText("NEW GREETING");
    const std::size_t before = log().size();
    Write();
    ASSERT_EQ(rig.reports.size(), 1u);
    EXPECT_NE(rig.reports.front().find("still busy"), std::string::npos) << rig.reports.front();
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(LogSince(before), Lines{link_error});
    EXPECT_EQ(ui.messages, Lines{link_error});
    EXPECT_EQ(page->sc_address1.Text(), "2004000") << "no address increment";
    EXPECT_EQ(page->Serial_no.Text(), "12345678") << "no serial increment";
    EXPECT_EQ(rig.cable.Data(), 0x0C);
}

TEST_F(PagerFaults, TheVerifyErrorNamesTheWordWithBothValues) {
    page->Hello_msg.SetText("NEW GREETING");
    rig.cable.PullPagerAfterWord(0);
    Write();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.front().rfind("Verify error at word 0: wrote 0x", 0), 0u)
        << ui.messages.front();
    EXPECT_NE(ui.messages.front().find(", read 0xFFFF"), std::string::npos);
}

TEST_F(PagerFaults, ABitFlippedOnceIsReadAgainAndTheGoodImageLoaded) {
    page->Hello_msg.SetText("ON THE PAGER");
    Write();
    const PagerImage written = PagerContents();
    Start();
    rig.chip->FlipReadBit(8 * 0xEE + 1, MicrowireEeprom::Flip::FirstRead);
    Read();
    EXPECT_EQ(ui.messages, Lines{"Read from eeprom OK!"});
    EXPECT_EQ(pager_image, written);
    EXPECT_EQ(page->Hello_msg.Text(), "ON THE PAGER  ");
}

TEST_F(PagerFaults, ALineThatGarblesEveryReadIsALinkError) {
    rig.chip->FlipReadBit(8 * 0x20, MicrowireEeprom::Flip::EveryReadAnotherBit);
    const auto settings = WindowSettings(*page);
    const PagerImage image_before = pager_image;
    Read();
    EXPECT_EQ(ui.messages, Lines{link_error});
    EXPECT_EQ(log().back(), link_error);
    EXPECT_EQ(WindowSettings(*page), settings);
    EXPECT_EQ(pager_image, image_before);
}

TEST_F(PagerFaults, ALineThatGarblesTheOpeningReadWritesNothing) {
    rig.chip->FlipReadBit(8 * 0x20, MicrowireEeprom::Flip::EveryReadAnotherBit);
    page->Hello_msg.SetText("NEW GREETING");
    const PagerImage pager = PagerContents();
    Write();
    EXPECT_EQ(ui.messages, Lines{link_error});
    EXPECT_EQ(PagerContents(), pager);
}

// The same wrong checksum twice is what the pager holds: the command goes on and says so.
TEST_F(PagerFaults, APagerWithAWrongChecksumIsReadAndSaidToBeWrong) {
    PagerImage image = PagerContents();
    image[0xFF] ^= 0x01;
    PagerHolds(image);
    Read();
    EXPECT_EQ(ui.messages, Lines{"Read from eeprom OK!"});
    const Lines& lines = log();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The checksum of the pager's image is wrong."),
              lines.end());
    EXPECT_EQ(pager_image, image);
}

struct PortFailureCase {
    const char* what;
    form::TMenuItem TMain_Page::*command;
    int accesses; // port accesses that succeed first
};

class PortFailures : public PagerOnCable, public ::testing::WithParamInterface<PortFailureCase> {};

// A refused register access anywhere ends the command as a link failure.
TEST_P(PortFailures, EndTheCommandAsALinkFailure) {
    page->Hello_msg.SetText("NEW GREETING");
    const auto settings = WindowSettings(*page);
    rig.cable.FailAfter(GetParam().accesses);
    ((*page).*GetParam().command).UserClick();
    EXPECT_EQ(ui.messages, Lines{link_error});
    EXPECT_EQ(log().back(), link_error);
    const Lines& lines = log();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Write eeprom OK!"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Read from eeprom OK!"), 0);
    if (GetParam().command == &TMain_Page::ReadFromPager1) {
        EXPECT_EQ(WindowSettings(*page), settings);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, PortFailures,
    ::testing::Values(
        PortFailureCase{"ReadDuringTheCheck", &TMain_Page::ReadFromPager1, 3},
        PortFailureCase{"ReadMidTransfer", &TMain_Page::ReadFromPager1, 5000},
        PortFailureCase{"WriteDuringTheOpeningRead", &TMain_Page::WritetoPager1, 5000},
        PortFailureCase{"WriteMidWrite", &TMain_Page::WritetoPager1, 12000},
        PortFailureCase{"WriteDuringTheVerification", &TMain_Page::WritetoPager1, 20000}),
    [](const auto& info) { return info.param.what; });

} // namespace
