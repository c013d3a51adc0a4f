/*
 * Checks that model_check accepts an image whose byte 0x50 is 0xDF, and refuses 0x20 there with a
 * message box that RecordingUi records, without a beep.
 */
#include "model_check.h"
#include "recording_ui.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace image;

namespace {

TEST(ModelCheck, RefusesAnImageOfTheOtherModelWithAMessageBox) {
    RecordingUi ui;
    PagerImage image{};
    image[0x50] = 0xDF;
    EXPECT_TRUE(model_check(image));
    EXPECT_TRUE(ui.messages.empty());
    image[0x50] = 0x20;
    EXPECT_FALSE(model_check(image));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Model Error, please check..."});
    EXPECT_EQ(ui.beeps, 0);
}

} // namespace
