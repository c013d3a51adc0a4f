/*
 * Ties model menu items to QActions. The model's view hook and a user click both end in Refresh,
 * which copies the caption, enabled state and checked state onto the action. BuildMenuBar turns an
 * item without children into a command on the bar and any other item into a submenu. The bindings
 * it returns hold the items' view hooks until they are destroyed.
 */
#include "menu_binding.h"

#include <QMenu>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

namespace qt_skin {

MenuItemBinding::MenuItemBinding(form::TMenuItem& item, QAction& action)
    : item_(item), action_(action) {
    item_.SetViewHook([this] { Refresh(); });
    connect(&action_, &QAction::triggered, this, [this] {
        item_.UserClick();
        // Qt flips a checkable action's check mark on its own when it is triggered; refreshing
        // afterwards puts back the state the model chose.
        Refresh();
    });
    Refresh();
}

MenuItemBinding::~MenuItemBinding() {
    item_.SetViewHook(nullptr);
}

void MenuItemBinding::Refresh() {
    // Signals stay blocked while the model's state is copied, so the setters here raise no signals
    // from the action.
    const QSignalBlocker blocker(&action_);
    action_.setText(QString::fromLatin1(item_.Caption));
    action_.setEnabled(item_.Enabled());
    action_.setChecked(item_.Checked());
}

namespace {

bool HoldsChoices(const form::TMenuItem& submenu) {
    return std::any_of(submenu.Items.begin(), submenu.Items.end(),
                       [](const form::TMenuItem* item) { return item->Checked(); });
}

} // namespace

std::vector<std::unique_ptr<MenuItemBinding>>
BuildMenuBar(const std::vector<form::TMenuItem*>& menu, QMenuBar& bar) {
    std::vector<std::unique_ptr<MenuItemBinding>> bindings;
    for (form::TMenuItem* top : menu) {
        if (top->Items.empty()) {
            QAction* command = bar.addAction(QString());
            bindings.push_back(std::make_unique<MenuItemBinding>(*top, *command));
            continue;
        }
        QMenu* submenu = bar.addMenu(QString());
        bindings.push_back(std::make_unique<MenuItemBinding>(*top, *submenu->menuAction()));
        const bool choices = HoldsChoices(*top);
        for (form::TMenuItem* item : top->Items) {
            if (item->IsSeparator()) {
                submenu->addSeparator();
                continue;
            }
            QAction* action = submenu->addAction(QString());
            // Only actions in a submenu of choices are checkable; elsewhere the checked state set
            // by Refresh shows nothing.
            action->setCheckable(choices);
            bindings.push_back(std::make_unique<MenuItemBinding>(*item, *action));
        }
    }
    return bindings;
}

} // namespace qt_skin
