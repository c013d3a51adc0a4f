// What the window's own rules do while an image is parsed into it: the check boxes' clicks
// and the addresses' change checks run as the parse sets the controls, with no further call.
#include "build_image.h"
#include "parse_image.h"
#include "settings_window_fixture.h"

#include <functional>

using namespace image;
using namespace model;

namespace {

class ImageParseRules : public SettingsWindow {
protected:
    // Builds an image from a window changed as told, then parses it into a fresh window.
    void ParseImageOf(
        const std::function<void(TMain_Page&)>& change,
        const std::function<void(TMain_Page&)>& before_parse = [](TMain_Page&) {}) {
        change(*page);
        build_image(*page);
        const PagerImage image = pager_image;
        Start();
        before_parse(*page);
        lines_before = log().size();
        ui.beeps = 0;
        pager_image = image;
        parse_image(*page);
    }

    std::size_t lines_before = 0;
};

TEST_F(ImageParseRules, AClearedEnableBoxGreysItsAddressRow) {
    ParseImageOf([](TMain_Page& w) { w.sc_addractv3.SetChecked(false); });
    EXPECT_FALSE(page->sc_addractv3.Checked());
    EXPECT_FALSE(page->sc_address3.Enabled());
    EXPECT_FALSE(page->sc_framno3.Enabled());
    EXPECT_FALSE(page->sc_autoinc3.Enabled());
    EXPECT_EQ(page->sc_address3.Text(), "2004016");
    EXPECT_TRUE(page->sc_address2.Enabled());
}

TEST_F(ImageParseRules, AnUrgentCallAddressWaitsForTheLoaderToRunItsRule) {
    ParseImageOf([](TMain_Page& w) { w.Urgent_call_addr.SetItemIndex(5); });
    EXPECT_EQ(page->Urgent_call_addr.ItemIndex(), 5);
    EXPECT_FALSE(page->Urgent_call_tone.Enabled());
    page->Urgent_call_addrChange();
    EXPECT_TRUE(page->Urgent_call_tone.Enabled());
}

TEST_F(ImageParseRules, AnAddressOutOfRangeIsReportedWithItsRowAndTakesTheFocus) {
    ParseImageOf([](TMain_Page& w) { w.sc_address3.SetText("2097144"); });
    EXPECT_EQ(page->sc_address3.Text(), "2097144");
    EXPECT_EQ(LogSince(lines_before),
              Lines{"Address [3] range out, should be within 8-2007663; 2007672-2045055; "
                    "2045064-2097143"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(page->ActiveControl(), &page->sc_address3);
    EXPECT_EQ(page->sc_framno3.Text(), "0");
}

TEST_F(ImageParseRules, AnAddressOutOfRangeWhileAnotherPageShowsIsAnErrorAndTheParseGoesOn) {
    ParseImageOf(
        [](TMain_Page& w) {
            w.sc_address1.SetText("0000007");
            w.Password.SetText("4321");
        },
        [](TMain_Page& w) { w.PageControl1.SetActivePage(&w.TabSheet3); });
    EXPECT_EQ(LogSince(lines_before),
              Lines{"Address [1] range out, should be within 8-2007663; 2007672-2045055; "
                    "2045064-2097143"});
    EXPECT_EQ(ui.exceptions, Lines{"Cannot focus a disabled or invisible window"});
    EXPECT_EQ(page->sc_address1.Text(), "0000007");
    EXPECT_EQ(page->Password.Text(), "4321"); // parsed after the addresses
}

} // namespace
