#pragma once

#include "check_box.h"
#include "combo_box.h"
#include "control_binding.h"
#include "edit.h"
#include "memo.h"
#include "page_control.h"
#include "progress_bar.h"
#include "radio_group.h"
#include "static_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <map>
#include <memory>
#include <vector>

namespace qt_skin {

class PageControlBinding;

// Creates the widget that shows each model control, binds the two and remembers which widget
// shows which control, for the focus and for tests.
class Skin {
public:
    Skin() = default;
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;
    ~Skin();

    QLineEdit* Edit(form::TEdit& edit, QWidget* parent);
    QComboBox* Combo(form::TComboBox& combo, QWidget* parent);
    QCheckBox* Check(form::TCheckBox& check, QWidget* parent);
    QLabel* Label(form::TLabel& label, QWidget* parent);
    QGroupBox* Group(form::TGroupBox& group, QWidget* parent);
    QGroupBox* Radio(form::TRadioGroup& group, QWidget* parent);
    QPlainTextEdit* Memo(form::TMemo& memo, QWidget* parent);
    QProgressBar* Progress(form::TProgressBar& bar, QWidget* parent);
    QTabWidget* Pages(form::TPageControl& pages, QWidget* parent);
    QWidget* Page(form::TTabSheet& sheet, QTabWidget& tabs);
    // Once every page is added: shows the page the model shows.
    void PagesComplete();

    QWidget* WidgetFor(const form::TControl& control) const;
    // The control that a focused widget (or the widget it belongs to) shows.
    form::TControl* ControlFor(const QWidget* widget) const;
    // Tells the model the page the user switched to.
    void TakeUserPage();

private:
    // Names the widget after the control and remembers that it shows it.
    void Register(form::TControl& control, QWidget* widget);
    template <class Binding, class Widget, class Control>
    Widget* Bind(Control& control, Widget* widget);

    std::vector<std::unique_ptr<ControlBinding>> bindings_;
    std::map<const form::TControl*, QWidget*> widgets_;
    std::map<const QWidget*, form::TControl*> controls_;
    PageControlBinding* pages_ = nullptr;
    form::TPageControl* page_control_ = nullptr;
};

} // namespace qt_skin
