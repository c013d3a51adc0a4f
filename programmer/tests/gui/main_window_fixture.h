#pragma once

#include "fake_port_access.h"
#include "fresh_program_state.h"
#include "main_page.h"
#include "main_window.h"
#include "port_base.h"
#include "programmer_state.h"
#include "recording_ui.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The settings window shown on the offscreen platform over fake port access, with recording
// desktop services so that no box waits for a click.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        window.reset();
        page.reset();
    }

    void Start(bool port_opens = true) {
        window.reset();
        page.reset();
        ResetProgramState();
        ports = std::make_unique<FakePortAccess>(port_opens);
        page = std::make_unique<TMain_Page>(*ports, [] {});
        Main_Page = page.get();
        window = std::make_unique<MainWindow>(*page);
        page->Show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <class Widget> Widget* Shown(form::TControl& control) const {
        auto* widget = qobject_cast<Widget*>(window->WidgetFor(control));
        EXPECT_NE(widget, nullptr) << control.Name;
        return widget;
    }

    void Focus(form::TControl& control) const {
        QWidget* widget = window->WidgetFor(control);
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget) << control.Name;
    }

    RecordingUi ui;
    std::unique_ptr<FakePortAccess> ports;
    std::unique_ptr<TMain_Page> page;
    std::unique_ptr<MainWindow> window;
};
