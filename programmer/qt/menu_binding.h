#pragma once

#include "menu_item.h"

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <vector>

namespace qt_skin {

// Shows one menu item as a QAction (a submenu's own action for a submenu); choosing it goes
// to the model, which ignores a greyed command.
class MenuItemBinding : public QObject {
public:
    MenuItemBinding(form::TMenuItem& item, QAction& action);
    ~MenuItemBinding() override;

    form::TMenuItem& Item() const { return item_; }
    QAction& Action() const { return action_; }

private:
    void Refresh();

    form::TMenuItem& item_;
    QAction& action_;
};

// Builds the window's menu bar from the model's main menu: submenus, commands on the bar
// itself, separators, "&" accelerators. A submenu that holds a checked item is a set of
// choices: all its items can show a check mark, which only the model sets.
std::vector<std::unique_ptr<MenuItemBinding>>
BuildMenuBar(const std::vector<form::TMenuItem*>& menu, QMenuBar& bar);

} // namespace qt_skin
