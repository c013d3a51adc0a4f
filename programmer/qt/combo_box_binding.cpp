#include "combo_box_binding.h"

#include "key_mapping.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace qt_skin {

ComboBoxBinding::ComboBoxBinding(form::TComboBox& combo, QComboBox& box)
    : ControlBinding(combo, box), combo_(combo), box_(box) {
    box_.installEventFilter(this);
    box_.view()->installEventFilter(this);
    connect(&box_, &QComboBox::activated, this, [this](int index) { combo_.UserSelect(index); });
    Refresh();
}

void ComboBoxBinding::RefreshKind() {
    QStringList entries;
    for (const std::string& item : combo_.Items())
        entries << QString::fromLatin1(item);
    QStringList shown;
    for (int i = 0; i < box_.count(); ++i)
        shown << box_.itemText(i);
    if (shown != entries) {
        box_.clear();
        box_.addItems(entries);
    }
    box_.setCurrentIndex(combo_.ItemIndex());
}

bool ComboBoxBinding::eventFilter(QObject* watched, QEvent* event) {
    // The wheel turns through the entries of the focused box only, as a user choice.
    if (event->type() == QEvent::Wheel)
        return watched == &box_ && !box_.hasFocus();
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool in_list = watched == box_.view();
    // Escape only closes an open list without choosing; Tab moves on to the next field.
    if (IsFocusNavigationKey(key) || (in_list && key.key() == Qt::Key_Escape))
        return false;
    const form::TKeyStroke stroke = KeyStrokeOf(key);
    const bool down_taken = stroke.virtual_key == 0 || combo_.UserKeyDown(stroke.virtual_key);
    const std::optional<char> character = form::CharacterOf(stroke);
    const bool press_taken = !character || combo_.UserKeyPress(*character);
    return !down_taken || !press_taken;
}

} // namespace qt_skin
