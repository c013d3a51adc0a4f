#pragma once

#include "control.h"

#include <string>
#include <vector>

namespace form {

// A titled group of radio buttons, one of which is chosen.
class TRadioGroup : public TControl {
public:
    std::string Caption;
    std::vector<std::string> Items;

    int ItemIndex() const { return item_index_; }
    void SetItemIndex(int index) {
        item_index_ = (index >= 0 && index < static_cast<int>(Items.size())) ? index : -1;
        Changed();
    }

private:
    int item_index_ = -1;
};

} // namespace form
