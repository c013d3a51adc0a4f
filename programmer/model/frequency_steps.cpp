/*
 * Maps the step list's choice to a step code and fills the list for each firmware and each side of
 * 175 MHz. Adding step_table_offset lets R1's two entries reuse codes 2 and 3: above 175 MHz,
 * "12.5kHz" is code 2, whose 6250 Hz is doubled.
 */
#include "frequency_steps.h"

#include "combo_box.h"

#include <string>
#include <vector>

namespace model {

int step_code(const form::TComboBox& steps) {
    const int index = steps.ItemIndex();
    // With nothing chosen, the index is -1 and the code is unlisted_step_code.
    return index >= 0 ? index + step_table_offset : unlisted_step_code;
}

void build_step_list(form::TComboBox& steps, bool firmware_r1, bool above_175_mhz) {
    using Items = std::vector<std::string>;
    const Items items = firmware_r1
                            ? (above_175_mhz ? Items{"12.5kHz", "10kHz"} : Items{"6.25kHz", "5kHz"})
                            : (above_175_mhz ? Items{"25kHz", "20kHz", "12.5kHz", "10kHz"}
                                             : Items{"12.5kHz", "10kHz", "6.25kHz", "5kHz"});
    steps.ClearItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        steps.InsertItem(static_cast<int>(i), items[i]);
    steps.SetItemIndex(0);
}

} // namespace model
