#pragma once

#include "control.h"

#include <QObject>
#include <QWidget>

namespace qt_skin {

// Shows one model control in one widget. The model calls Refresh whenever something that the
// widget shows has changed; the widget's signals are blocked meanwhile, so pushing model state
// into it never comes back as a user action. Subclasses forward the user's actions to the
// model's User* calls, which run the handlers and catch their errors.
class ControlBinding : public QObject {
public:
    ControlBinding(form::TControl& control, QWidget& widget);
    ~ControlBinding() override;

    form::TControl& Control() const { return control_; }
    QWidget& Widget() const { return widget_; }

    void Refresh();

protected:
    // The state that belongs to this kind of control.
    virtual void RefreshKind() {}
    // A tab page's visibility is its tab's, kept by the page control.
    virtual bool ShowsOwnVisibility() const { return true; }

private:
    form::TControl& control_;
    QWidget& widget_;
};

} // namespace qt_skin
