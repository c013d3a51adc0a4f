#pragma once

#include "fake_port_access.h"
#include "fresh_program_state.h"
#include "link_rig.h"
#include "main_page.h"
#include "recording_ui.h"

#include <string>

// The settings window as a newly started program shows it, with desktop services that only
// record, a port that opens and the simulated cable with a pager on it. One per fuzz input, so that
// no input sees what another left.
class FreshWindow {
    struct ProgramStart {
        ProgramStart() { ResetProgramState(); }
    };
    static void NoTimer() {}
    static void NoReport(const std::string&) {}

    ProgramStart start_; // first: the window is made on a freshly reset program state

public:
    FreshWindow() { model::Main_Page = &page; }
    ~FreshWindow() { model::Main_Page = nullptr; }
    FreshWindow(const FreshWindow&) = delete;
    FreshWindow& operator=(const FreshWindow&) = delete;

    RecordingUi ui;
    FakePortAccess ports;
    LinkRig rig;
    model::TMain_Page page{ports, NoTimer, rig.pager_cable, NoReport};
};
