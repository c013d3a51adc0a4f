/*
 * Tests how the /WINDOW value becomes a rectangle fitted to the screen, the comma-list reader it
 * uses, and the screen size taken when there is no display.
 */
#include "lectern_app.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace lectern::app;

namespace {

struct RectCase {
    const char* text;
    WindowRect expected;
};

void PrintTo(const RectCase& rectCase, std::ostream* out) {
    *out << '"' << rectCase.text << '"';
}

// A screen of 1024 by 768 pixels: 1024 by 739 for the window.
constexpr ScreenSize screen{1024, 739};

// In "10,,30,40" the empty item ends the list, so y, width and height are 0 and right is 10 + 0.
// In "900,0,400,300", 900 + 400 passes 1024, so the window moves left to 624. A size of -1 or an
// oversized one fills the screen.
const RectCase rect_cases[] = {
    {"", {0, 0, 0, 0}},
    {"100", {100, 100, 200, 200}},
    {"10,,30,40", {10, 0, 10, 0}},
    {"10,20,300,200", {10, 20, 310, 220}},
    {"-1,-1,400,300", {624, 439, 1024, 739}},
    {"900,0,400,300", {624, 0, 1024, 300}},
    {"0,0,5000,5000", {0, 0, 1024, 739}},
    {"10,10,40,300", {10, 10, 50, 310}},
    {"0,0,-1,-1", {0, 0, 1024, 739}},
    {"2147483647,5,100,100", {924, 5, 1024, 105}},
    {"99999999999,0,100,100", {924, 0, 1024, 100}},
};

class WindowRectangles : public testing::TestWithParam<RectCase> {};

TEST_P(WindowRectangles, AreFittedToTheScreen) {
    // Starting from a nonzero rectangle shows that the empty case clears it.
    WindowRect rect{1, 2, 3, 4};
    CLecternApp::ParseWindowRect(rect, GetParam().text, screen);
    EXPECT_EQ(rect, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Screen1024x768, WindowRectangles, testing::ValuesIn(rect_cases));

} // namespace

TEST(NextListInt, RepeatsTheLastItemOnceTheCommasRunOut) {
    std::string text = "10,,30,40";
    EXPECT_EQ(CLecternApp::NextListInt(text), 10);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CLecternApp::NextListInt(text), 0);
    text = "100";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CLecternApp::NextListInt(text), 100);
    text = "";
    EXPECT_EQ(CLecternApp::NextListInt(text), 0);
}

TEST(ScreenSize, WithoutAScreenIs640By451) {
    EXPECT_EQ(ScreenSize{}.width, 640);
    EXPECT_EQ(ScreenSize{}.height, 451);
}
