/*
 * Checks the main window after Start through MainPageFixture and then its menu commands. The
 * start-up tests cover the log lines, the opening of port access, the timer and the enabled,
 * visible and text states of the controls. The command tests cover About, the model choice, the
 * LPT menu and Exit. The fake ports count their open and close calls, which shows when port access
 * is touched.
 */
#include "exception.h"
#include "main_page_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace model;

namespace {

using Lines = std::vector<std::string>;

// Logged once at start-up and once more for each About.
const char* const version_line = "Z4V Pager programmer,Windows version 1.22";

using StartUp = MainPageFixture;

TEST_F(StartUp, WithPortAccessLogsSuccessAndSetsUpTheTimer) {
    EXPECT_EQ(log(), (Lines{"Port init success.", version_line}));
    EXPECT_EQ(ports->open_calls, 1);
    EXPECT_EQ(timer_inits, 1);
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(page->WritetoPager1.Enabled());
    EXPECT_TRUE(page->ReadFromPager1.Enabled());
    // The port base starts at 0x378, which the N11 item stands for.
    EXPECT_EQ(port_base, 0x378);
}

// The transfer commands are greyed, but the file commands stay usable.
TEST_F(StartUp, AFailedOpeningBeepsLogsAndGreysTheTransferCommands) {
    Start(/*port_opens=*/false);
    EXPECT_EQ(log(),
              (Lines{"Driver missing or disable, can't access the paraller port.", version_line}));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(timer_inits, 0);
    EXPECT_FALSE(page->WritetoPager1.Enabled());
    EXPECT_FALSE(page->ReadFromPager1.Enabled());
    EXPECT_TRUE(page->Open1.Enabled());
    EXPECT_TRUE(page->Save1.Enabled());
}

// With OS version 4 nothing is opened, yet the start-up logs success and sets the timer up.
TEST_F(StartUp, BelowVersionFiveThePortsCountAsAvailableWithoutOpening) {
    Start(/*port_opens=*/false, /*os_version=*/4);
    EXPECT_EQ(ports->open_calls, 0);
    EXPECT_EQ(log(), (Lines{"Port init success.", version_line}));
    EXPECT_EQ(timer_inits, 1);
}

TEST_F(StartUp, ShowsTheCustomerWindowWithItsStartUpStates) {
    EXPECT_EQ(page->Caption(), "Z4V Pager Programmer Customer Version 1.22");
    EXPECT_EQ(page->ClientWidth, 561);
    EXPECT_EQ(page->ClientHeight, 439);
    for (form::TControl* c : std::initializer_list<form::TControl*>{
             &page->PLL_select, &page->Urgent_call_tone, &page->Special_vib_time, &page->ModelCB,
             &page->FirmwareVer})
        EXPECT_FALSE(c->Enabled()) << c->Name;
    for (form::TControl* c : std::initializer_list<form::TControl*>{
             &page->E512bs1, &page->E512bs3, &page->E1200bs1, &page->E1200bs3, &page->E2400bs1,
             &page->E2400bs3, &page->LRe1, &page->LRe3, &page->L512, &page->L1200, &page->L2400})
        EXPECT_FALSE(c->Visible()) << c->Name;
    // At start-up the per-baud value keeps its leading zero, even while it is hidden.
    EXPECT_EQ(page->E512bs3.Text(), "09");
    EXPECT_TRUE(page->Password.Enabled());
    EXPECT_TRUE(page->Dup_msg_time.Enabled());
    EXPECT_FALSE(page->TabSheet4.TabVisible());
    EXPECT_EQ(page->PageControl1.ActivePage(), &page->TabSheet1);
    for (auto* tab : {&page->TabSheet1, &page->TabSheet2, &page->TabSheet3})
        EXPECT_TRUE(tab->TabVisible()) << tab->Caption;
}

// The last byte of the image is left out of the check.
TEST_F(StartUp, ClearsThePagerImageUpToTheLastChecksumByte) {
    EXPECT_TRUE(
        std::all_of(pager_image.begin(), pager_image.end() - 1, [](auto b) { return b == 0; }));
}

// The four start-up addresses lie 8 apart, all in frame 0 and with no increment offset.
TEST_F(StartUp, OpensOnTheFourDefaultAddressesInFrameZero) {
    const Lines addresses = {page->sc_address1.Text(), page->sc_address2.Text(),
                             page->sc_address3.Text(), page->sc_address4.Text()};
    EXPECT_EQ(addresses, (Lines{"2004000", "2004008", "2004016", "2004024"}));
    for (auto* frame : {&page->sc_framno1, &page->sc_framno2, &page->sc_framno3, &page->sc_framno4})
        EXPECT_EQ(frame->Text(), "0");
    for (auto* offset :
         {&page->sc_autoinc1, &page->sc_autoinc2, &page->sc_autoinc3, &page->sc_autoinc4})
        EXPECT_EQ(offset->Text(), "0");
}

TEST_F(StartUp, TheTestPageCannotTakeTheFocus) {
    // The test page's tab is hidden, so focusing a control on it throws.
    EXPECT_THROW(page->Re1Chk.SetFocus(), form::EInvalidOperation);
}

using Commands = MainPageFixture;

TEST_F(Commands, AboutAddsTheVersionLineEachTimeAndNothingElse) {
    page->Aboutprog1.UserClick();
    page->Aboutprog1.UserClick();
    // Two clicks add two more version lines after the two start-up lines.
    EXPECT_EQ(log(), (Lines{"Port init success.", version_line, version_line, version_line}));
    EXPECT_EQ(page->Caption(), "Z4V Pager Programmer Customer Version 1.22");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Commands, TheModelChoiceChangesOnlyTheVersionLine) {
    // A single call on the start-up window changes the product name in the version line to "Z4",
    // while the caption keeps "Z4V".
    page->ModelCBChange();
    page->Aboutprog1Click();
    EXPECT_EQ(log().back(), "Z4 Pager programmer,Windows version 1.22");
    EXPECT_EQ(page->Caption(), "Z4V Pager Programmer Customer Version 1.22");
}

TEST_F(Commands, TheLptMenuSwitchesThePortAndItsCheckMark) {
    page->N21.UserClick();
    // A second click on the checked item keeps LPT2 rather than going back.
    page->N21.UserClick();
    EXPECT_EQ(port_base, 0x278);
    EXPECT_TRUE(page->N21.Checked());
    EXPECT_FALSE(page->N11.Checked());
    page->N11.UserClick();
    EXPECT_EQ(port_base, 0x378);
    EXPECT_TRUE(page->N11.Checked());
    EXPECT_FALSE(page->N21.Checked());
    // Switching the port does not open port access again.
    EXPECT_EQ(ports->open_calls, 1);
}

TEST_F(Commands, ExitClosesPortAccessEvenAfterAFailedOpening) {
    Start(/*port_opens=*/false);
    // Show comes first, so IsShown proves that Exit closed the window.
    page->Show();
    page->Exit1.UserClick();
    EXPECT_EQ(ports->close_calls, 1);
    EXPECT_FALSE(page->IsShown());
}

// Below version 5, Exit closes nothing, just as start-up opened nothing.
TEST_F(Commands, ExitBelowVersionFiveTouchesNoPortAccess) {
    Start(true, 4);
    page->Exit1Click();
    EXPECT_EQ(ports->close_calls, 0);
}

TEST_F(Commands, ClosingTheWindowOtherwiseLeavesPortAccessOpen) {
    page->Show();
    page->Close();
    EXPECT_EQ(ports->close_calls, 0);
}

TEST_F(Commands, AGreyedMenuCommandDoesNothing) {
    Start(false);
    int runs = 0;
    // The click handler only counts runs, so a run would show up in runs.
    page->WritetoPager1.OnClick = [&] {
        ++runs;
    };
    page->WritetoPager1.UserClick();
    EXPECT_EQ(runs, 0);
}

} // namespace
