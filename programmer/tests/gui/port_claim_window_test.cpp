// The real window over the ppdev ports of a simulated kernel: a box of Write or Read shows
// with the port let go, so that a printer on the same port need not wait for the user.
#include "build_image.h"
#include "image_checksum.h"
#include "main_window_fixture.h"
#include "ppdev_rig.h"

#include <functional>
#include <string>

using namespace image;
using namespace model;

namespace {

// Two cases share this box text.
const std::string link_error = "Link error, please check Connection";

class PortClaimWindow : public MainWindowTest {
protected:
    void SetUp() override {
        // Set before the base SetUp so that the window starts over the simulated ppdev cable; the
        // image built from the page is then loaded so the pager holds what the window shows.
        cable = &ppdev.pager_cable;
        MainWindowTest::SetUp();
        build_image(*page);
        ppdev.chip.LoadImage(pager_image);
    }

    PpdevRig ppdev;
};

struct BoxCase {
    const char* what;
    form::TMenuItem TMain_Page::*command;
    std::function<void(PpdevRig&)> fault;
    // Compared as a prefix, since some boxes go on with details such as a word number.
    std::string box; // the start of the box's text
};

class EachBox : public PortClaimWindow, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EachBox, ShowsWithThePortLetGo) {
    const BoxCase& c = GetParam();
    if (c.fault)
        c.fault(ppdev);
    std::vector<bool> claimed_at_box;
    // Runs while each box is up: it records whether the kernel still has lpt1 claimed and checks
    // that no transfer is marked as under way.
    ui.while_message_shown = [&] {
        claimed_at_box.push_back(ppdev.kernel->Claimed(ppdev_lpt1));
        EXPECT_FALSE(ui.transfer_under_way);
    };
    window->ActionFor((*page).*c.command)->trigger();

    ASSERT_EQ(ui.messages.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix test of the single
    // box's text.
    EXPECT_EQ(ui.messages.front().rfind(c.box, 0), 0u) << ui.messages.front();
    EXPECT_EQ(claimed_at_box, std::vector<bool>{false});
    // At least one transfer ran, so the box came after port work; the port is also let go once the
    // command returns.
    EXPECT_GT(ui.transfers, 0);
    EXPECT_FALSE(ppdev.kernel->Claimed(ppdev_lpt1));
}

void NoAnswer(PpdevRig& rig) {
    rig.cable.HoldStatus(0xFF);
}

void OtherModel(PpdevRig& rig) {
    PagerImage image = rig.chip.ReadImage();
    // Sets a bit in the image and stores a fresh checksum, so the image stays consistent yet is
    // treated as another model.
    image[0x50] |= 0x20;
    store_image_checksum(image);
    rig.chip.LoadImage(image);
}

void PulledHalfway(PpdevRig& rig) {
    // The pager drops after word 40, so the check after writing, or the read, fails part way.
    rig.cable.PullPagerAfterWord(40);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EachBox,
    ::testing::Values(BoxCase{"WriteLinkError", &TMain_Page::WritetoPager1, NoAnswer, link_error},
                      BoxCase{"ReadLinkError", &TMain_Page::ReadFromPager1, NoAnswer, link_error},
                      BoxCase{"WriteModelError", &TMain_Page::WritetoPager1, OtherModel,
                              "Model Error, please check..."},
                      BoxCase{"ReadModelError", &TMain_Page::ReadFromPager1, OtherModel,
                              "Model Error, please check..."},
                      BoxCase{"WriteVerifyError", &TMain_Page::WritetoPager1, PulledHalfway,
                              "Verify error at word "},
                      BoxCase{"ReadDone", &TMain_Page::ReadFromPager1, nullptr,
                              "Read from eeprom OK!"}),
    [](const auto& info) { return info.param.what; });

} // namespace
