/*
 * Restores the program's fresh-start state, then sets the OS version and image pattern.
 */
#include "fresh_program_state.h"

#include "programmer_state.h"

using namespace model;

void ResetProgramState(unsigned os_version) {
    programmer_state = ProgrammerState{};
    programmer_state.os_version_value = os_version;
    programmer_state.pager_image.fill(0xA5);
}
