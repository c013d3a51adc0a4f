/*
 * Builds the pager programmer's settings window and runs its start-up and menu commands. The
 * constructor makes every control section first, binds the key filters over them, then tries the
 * parallel port. If the port cannot be reached, it disables the read and write menu items and
 * reports why. It then resets the image and brings the dependent enabled states in line with the
 * control defaults. The menu handlers choose the LPT base address, flip the model variant that
 * names the program, and close the port before closing the window.
 */
#include "main_page.h"

#include "application.h"
#include "lpt_ports.h"
#include "port_access.h"
#include "programmer_state.h"

namespace model {

using namespace image;

using form::Beep;

namespace {

// model_variant is shared state: ModelCBChange flips it, and both the customer caption and the
// About log line read it here.
std::string ModelName() {
    return model_variant ? "Z4V" : "Z4";
}

} // namespace

TMain_Page::TMain_Page(platform::PortAccess& ports, TimerInit timer_init,
                       pager_link::PagerCable& cable, platform::Report report)
    : ports_(ports), cable_(cable), report_(std::move(report)) {
    Name = "Main_Page";
    SetCaption("Z4 Pager Programmer");
    ClientWidth = 561;
    ClientHeight = 439;
    CreateMenu();
    CreatePages();
    CreateAddressGroup();
    CreateReceiverControls();
    CreateAlertControls();
    CreateModelControls();
    CreateCannedMessagePage();
    CreateMessageSetGroup();
    CreateHandCodingAndOtaGroups();
    CreateRangeAndDisplayControls();
    CreateTestPage();
    BindKeyFilters();

    port_base = lpt1_base;
    // When os_version_value is below 5, the short-circuit means Open is never called and access
    // counts as granted; otherwise the driver's Open result decides.
    const bool port_access = os_version_value < 5 || ports_.Open();
    if (port_access) {
        Log("Port init success.");
    } else {
        Beep();
        Log("Driver missing or disable, can't access the paraller port.");
        report_("cannot reach the parallel port: " + ports_.FailureReason());
        // With no port, only the two pager commands are disabled; Open, Save and the LPT choice
        // stay usable.
        ReadFromPager1.SetEnabled(false);
        WritetoPager1.SetEnabled(false);
    }
    Aboutprog1Click();
    // The timer is set up only when the port is reachable and a callback was given; an empty
    // std::function is skipped.
    if (port_access && timer_init)
        timer_init();
    clear_image();
    Vib_patternChange();
    Password.SetEnabled(true);
    // The per-baud receiver fields and their labels are hidden but still exist, so their values
    // still go into the image.
    for (form::TEdit* field : BaudValueFields())
        field->SetVisible(false);
    for (form::TLabel* label : {&LRe1, &LRe3, &L512, &L1200, &L2400})
        label->SetVisible(false);
    TabSheet4.SetTabVisible(false);
    Dup_msg_rejection_chekboxClick();
    if (Urgent_call_addr.ItemIndex() == 0)
        Urgent_call_tone.SetEnabled(false);
    // In a customer build, PLL_select is locked at its default and the caption set at the top is
    // replaced.
    if (customer_build == 0) {
        PLL_select.SetEnabled(false);
        SetCaption(ModelName() + " Pager Programmer Customer Version 1.22");
    }
}

void TMain_Page::Aboutprog1Click() {
    Log(ModelName() + " Pager programmer,Windows version 1.22");
}

void TMain_Page::N11Click() {
    port_base = lpt1_base;
    N11.SetChecked(true);
    N21.SetChecked(false);
}

void TMain_Page::N21Click() {
    port_base = lpt2_base;
    N21.SetChecked(true);
    N11.SetChecked(false);
}

void TMain_Page::ModelCBChange() {
    model_variant = model_variant == 0 ? 1 : 0;
}

void TMain_Page::Exit1Click() {
    // The port is closed only when os_version_value is 5 or more, the same case in which the
    // constructor opened it.
    if (os_version_value >= 5)
        ports_.Close();
    Close();
}

} // namespace model
