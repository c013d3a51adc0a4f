#include "fake_port_access.h"
#include "main_page.h"
#include "main_window.h"
#include "programmer_state.h"
#include "recording_ui.h"

#include <QTabWidget>
#include <gtest/gtest.h>

TEST(MainWindowSmoke, Builds) {
    RecordingUi ui;
    FakePortAccess ports;
    TMain_Page page(ports, {});
    MainWindow window(page);
    EXPECT_EQ(window.windowTitle().toStdString(), "Z4V Pager Programmer Customer Version 1.22");
}
