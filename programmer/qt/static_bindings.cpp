/*
 * Shows the captions of labels and group boxes, and builds radio buttons for a radio group, whose
 * clicks set the model's chosen entry.
 */
#include "static_bindings.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace qt_skin {

LabelBinding::LabelBinding(form::TLabel& label, QLabel& widget)
    : ControlBinding(label, widget), label_(label), widget_(widget) {
    Refresh();
}

void LabelBinding::RefreshKind() {
    widget_.setText(QString::fromLatin1(label_.Caption));
}

GroupBoxBinding::GroupBoxBinding(form::TGroupBox& group, QGroupBox& box)
    : ControlBinding(group, box), group_(group), box_(box) {
    Refresh();
}

void GroupBoxBinding::RefreshKind() {
    box_.setTitle(QString::fromLatin1(group_.Caption));
}

RadioGroupBinding::RadioGroupBinding(form::TRadioGroup& group, QGroupBox& box)
    : ControlBinding(group, box), group_(group), box_(box) {
    auto* layout = new QVBoxLayout(&box_);
    // Buttons are made once, one per entry, with the entry's index as its id; entries added later
    // get no button.
    for (int i = 0; i < static_cast<int>(group_.Items.size()); ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(group_.Items[i]), &box_);
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
    connect(&buttons_, &QButtonGroup::idClicked, this,
            [this](int index) { group_.SetItemIndex(index); });
    Refresh();
}

void RadioGroupBinding::RefreshKind() {
    box_.setTitle(QString::fromLatin1(group_.Caption));
    if (QAbstractButton* chosen = buttons_.button(group_.ItemIndex())) {
        chosen->setChecked(true);
    } else if (QAbstractButton* checked = buttons_.checkedButton()) {
        // When the model's index matches no button, as for -1, the checked button is cleared; an
        // exclusive group won't let its checked button be unchecked, so exclusivity is lifted
        // around it.
        buttons_.setExclusive(false);
        checked->setChecked(false);
        buttons_.setExclusive(true);
    }
}

} // namespace qt_skin
