#pragma once

#include "control.h"

#include <string>
#include <vector>

namespace form {

// A drop-down list. Its text is the chosen entry. Choosing an entry from code runs nothing;
// a choice from the list by the user runs OnChange.
class TComboBox : public TControl {
public:
    int MaxLength = 0;
    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    void ClearItems();
    void InsertItem(int index, const std::string& item);
    int ItemCount() const { return static_cast<int>(items_.size()); }

    int ItemIndex() const { return item_index_; }
    // An index outside the list leaves no entry chosen (-1).
    void SetItemIndex(int index);
    std::string Text() const;

    void UserSelect(int index);
    // The user's key on the box; true when the box acts on it (no handler discarded it).
    bool UserKeyDown(std::uint16_t key);
    bool UserKeyPress(char key);

private:
    std::vector<std::string> items_;
    int item_index_ = -1;
};

} // namespace form
