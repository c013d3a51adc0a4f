/*
 * Keeps a combo box's entries and chosen index, and tells the skin of each change. User actions
 * run their handlers through RunEvent, so a handler's error is shown and the action goes on.
 */
#include "combo_box.h"

#include "application.h"

namespace form {

void TComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    item_index_ = -1;
    Changed();
}

void TComboBox::ClearItems() {
    SetItems({});
}

void TComboBox::InsertItem(int index, const std::string& item) {
    // An index outside 0 to the count appends the entry.
    if (index < 0 || index > ItemCount())
        index = ItemCount();
    items_.insert(items_.begin() + index, item);
    // The chosen entry keeps its place: with 2 chosen and an insert at 1, the choice becomes 3.
    if (item_index_ >= index)
        ++item_index_;
    Changed();
}

void TComboBox::SetItemIndex(int index) {
    item_index_ = (index >= 0 && index < ItemCount()) ? index : -1;
    Changed();
}

std::string TComboBox::Text() const {
    return item_index_ < 0 ? std::string() : items_[item_index_];
}

void TComboBox::UserSelect(int index) {
    SetItemIndex(index);
    Fire(OnChange);
}

bool TComboBox::UserKeyDown(std::uint16_t key) {
    Application().RunEvent([&] {
        if (OnKeyDown)
            OnKeyDown(key);
    });
    return key != 0;
}

bool TComboBox::UserKeyPress(char key) {
    Application().RunEvent([&] {
        if (OnKeyPress)
            OnKeyPress(key);
    });
    return key != '\0';
}

} // namespace form
