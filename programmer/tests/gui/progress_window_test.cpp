// The progress window that the transfers show around their work.
#include "recording_ui.h"
#include "state_form.h"
#include "state_window.h"

#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace qt_skin;

using namespace model;

TEST(ProgressWindow, ShowsCaptionAndBarWhileTheModelShowsItAndHidesAfter) {
    RecordingUi ui;
    TState_Form form;
    StateWindow window(form, nullptr);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(271, 32));

    form.SetCaption("Reading from eeprom.Please waiting...");
    form.ProgressBar1.SetMax(256);
    // Shown only when the model shows it; three StepIt calls on a maximum of 256 reach 30, ten per
    // step.
    form.Show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Reading from eeprom.Please waiting...");
    for (int i = 0; i < 3; ++i)
        form.ProgressBar1.StepIt();
    EXPECT_EQ(window.Bar()->maximum(), 256);
    EXPECT_EQ(window.Bar()->value(), 30);
    // The bar keeps a fixed place inside the 271 by 32 window.
    EXPECT_EQ(window.Bar()->geometry(), QRect(16, 9, 239, 16));

    form.Close();
    EXPECT_FALSE(window.isVisible());
}
