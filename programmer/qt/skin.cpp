/*
 * Builds a Qt widget for each model control, names it after the control and ties the two with a
 * binding that the skin owns. Maps in both directions let WidgetFor and ControlFor look either
 * way. Pages creates the tab widget and Page adds the sheets, but the page control's own binding
 * is built only in PagesComplete, after every tab exists.
 */
#include "skin.h"

#include "check_box_binding.h"
#include "combo_box_binding.h"
#include "edit_binding.h"
#include "memo_binding.h"
#include "page_control_binding.h"
#include "progress_bar_binding.h"
#include "static_bindings.h"

namespace qt_skin {

Skin::~Skin() = default;

void Skin::Register(form::TControl& control, QWidget* widget) {
    widget->setObjectName(QString::fromStdString(control.Name));
    // Registering a control again points it at the newer widget, while the older widget keeps its
    // reverse entry.
    widgets_[&control] = widget;
    controls_[widget] = &control;
}

template <class Binding, class Widget, class Control>
Widget* Skin::Bind(Control& control, Widget* widget) {
    Register(control, widget);
    // The binding holds references to both; the widget itself belongs to its Qt parent.
    bindings_.push_back(std::make_unique<Binding>(control, *widget));
    return widget;
}

QLineEdit* Skin::Edit(form::TEdit& edit, QWidget* parent) {
    QLineEdit* line = Bind<EditBinding>(edit, new QLineEdit(parent));
    // Without a tab stop, Tab skips the field but a click still focuses it.
    line->setFocusPolicy(edit.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return line;
}

QComboBox* Skin::Combo(form::TComboBox& combo, QWidget* parent) {
    QComboBox* box = Bind<ComboBoxBinding>(combo, new QComboBox(parent));
    box->setFocusPolicy(combo.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return box;
}

QCheckBox* Skin::Check(form::TCheckBox& check, QWidget* parent) {
    return Bind<CheckBoxBinding>(check, new QCheckBox(parent));
}

QLabel* Skin::Label(form::TLabel& label, QWidget* parent) {
    return Bind<LabelBinding>(label, new QLabel(parent));
}

QGroupBox* Skin::Group(form::TGroupBox& group, QWidget* parent) {
    return Bind<GroupBoxBinding>(group, new QGroupBox(parent));
}

QGroupBox* Skin::Radio(form::TRadioGroup& group, QWidget* parent) {
    return Bind<RadioGroupBinding>(group, new QGroupBox(parent));
}

QPlainTextEdit* Skin::Memo(form::TMemo& memo, QWidget* parent) {
    return Bind<MemoBinding>(memo, new QPlainTextEdit(parent));
}

QProgressBar* Skin::Progress(form::TProgressBar& bar, QWidget* parent) {
    return Bind<ProgressBarBinding>(bar, new QProgressBar(parent));
}

QTabWidget* Skin::Pages(form::TPageControl& pages, QWidget* parent) {
    auto* tabs = new SideTabWidget(parent);
    Register(pages, tabs);
    // Only the last page control passed here is used by PagesComplete.
    page_control_ = &pages;
    return tabs;
}

QWidget* Skin::Page(form::TTabSheet& sheet, QTabWidget& tabs) {
    auto* page = new QWidget;
    tabs.addTab(page, QString());
    Register(sheet, page);
    bindings_.push_back(std::make_unique<TabSheetBinding>(sheet, tabs, *page));
    return page;
}

void Skin::PagesComplete() {
    // Throws std::out_of_range if Pages was not called first, because no widget is then registered
    // for the control.
    auto* tabs = static_cast<SideTabWidget*>(widgets_.at(page_control_));
    auto binding = std::make_unique<PageControlBinding>(*page_control_, *tabs);
    pages_ = binding.get();
    binding->Refresh();
    bindings_.push_back(std::move(binding));
}

QWidget* Skin::WidgetFor(const form::TControl& control) const {
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

form::TControl* Skin::ControlFor(const QWidget* widget) const {
    // Walks up the parent chain and returns the first registered ancestor, so a child inside a
    // bound widget maps to that widget's control; null when none is registered.
    for (; widget; widget = widget->parentWidget()) {
        const auto found = controls_.find(widget);
        if (found != controls_.end())
            return found->second;
    }
    return nullptr;
}

void Skin::TakeUserPage() {
    // Does nothing before PagesComplete has built the page control binding.
    if (pages_)
        pages_->TakeUserPage();
}

} // namespace qt_skin
