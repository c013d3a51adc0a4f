#include "fresh_program_state.h"

#include "frequency_steps.h"
#include "pager_image.h"
#include "pll_chip.h"
#include "port_base.h"
#include "programmer_state.h"

void ResetProgramState(unsigned os_version) {
    model_variant = 1;
    os_version_value = os_version;
    current_file_path.clear();
    port_base = 0;
    pager_image.fill(0xA5);
    high_band_steps = 0;
    step_table_offset = 2;
    unlisted_step_code = 1;
    pll_chip_unlisted = false;
    baud_params = {3, 9, 31, 31, 31, 31};
}
