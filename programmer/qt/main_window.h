#pragma once

#include "main_page.h"
#include "menu_binding.h"
#include "skin.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QTabWidget;

namespace qt_skin {

// The programmer's main window: the menu, the pages and the log of the settings window
// model, at the model's fixed size. Qt's focus and the model's active control move together,
// so a field's exit rule runs when the focus leaves it.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(model::TMain_Page& page);
    ~MainWindow() override;

    QWidget* WidgetFor(const form::TControl& control) const { return skin_.WidgetFor(control); }
    QAction* ActionFor(const form::TMenuItem& item) const;
    QTabWidget* Pages() const { return pages_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildPages();
    void ChainTabOrder();
    void FocusMoved(QWidget* now);
    void RefreshForm();
    void ShowModelFocus();
    void TellModelWhereItStands();

    model::TMain_Page& page_;
    Skin skin_;
    std::vector<std::unique_ptr<MenuItemBinding>> menu_;
    QTabWidget* pages_ = nullptr;
    bool taking_focus_ = false;
    bool shown_ = false;
};

} // namespace qt_skin
