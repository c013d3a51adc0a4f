#pragma once

#include "fake_port_access.h"
#include "fresh_program_state.h"
#include "link_rig.h"
#include "main_page.h"
#include "programmer_state.h"
#include "recording_ui.h"
#include "state_form.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A freshly started settings window with recording desktop services and fake port access.
class MainPageFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start(bool port_opens = true, unsigned os_version = 6) {
        ResetProgramState(os_version);
        ports = std::make_unique<FakePortAccess>(port_opens);
        timer_inits = 0;
        page.reset();
        page = std::make_unique<model::TMain_Page>(
            *ports, [this] { ++timer_inits; }, *cable,
            [this](const std::string& text) { reports.push_back(text); });
        model::Main_Page = page.get();
        model::State_Form = &state_form;
    }

    const std::vector<std::string>& log() const { return page->Memo1.Lines(); }

    RecordingUi ui;
    // The pager on the cable: a simulated EEPROM on virtual time.
    LinkRig rig;
    // The cable the window's commands drive: the rig's, unless a test sets another before
    // starting.
    pager_link::PagerCable* cable = &rig.pager_cable;
    std::unique_ptr<FakePortAccess> ports;
    model::TState_Form state_form;
    std::unique_ptr<model::TMain_Page> page;
    int timer_inits = 0;
    // What the window reported.
    std::vector<std::string> reports;
};
