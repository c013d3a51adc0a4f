#pragma once

#include "control_binding.h"
#include "page_control.h"

#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace qt_skin {

// Asked before the user's click or key shows another page; false keeps the page on show.
using PageSwitchCheck = std::function<bool(int index)>;

// Tabs standing on the left edge of the pages, each a fixed length along that edge.
class SideTabBar : public QTabBar {
public:
    static constexpr int tab_length = 90;

    using QTabBar::QTabBar;

    PageSwitchCheck may_switch_to;

protected:
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    // The wheel turns no page: it would pass by the exit rule of the field that has the focus.
    void wheelEvent(QWheelEvent* event) override;
};

class SideTabWidget : public QTabWidget {
public:
    explicit SideTabWidget(QWidget* parent);

    void SetPageSwitchCheck(PageSwitchCheck check);

protected:
    // Ctrl+Tab and its kin switch pages from inside a field.
    void keyPressEvent(QKeyEvent* event) override;

private:
    SideTabBar* side_tabs_;
};

// The page control: which page is shown. The user's switching of pages is told to the model,
// so that it knows which fields can take the focus.
class PageControlBinding : public ControlBinding {
public:
    PageControlBinding(form::TPageControl& pages, SideTabWidget& tabs);

    // Tells the model the page the user has switched to, if it does not know it yet.
    void TakeUserPage();

protected:
    void RefreshKind() override;

private:
    form::TPageControl& pages_;
    QTabWidget& tabs_;
};

// One page: its tab's caption and whether the tab is shown.
class TabSheetBinding : public ControlBinding {
public:
    TabSheetBinding(form::TTabSheet& sheet, QTabWidget& tabs, QWidget& page);

protected:
    void RefreshKind() override;
    bool ShowsOwnVisibility() const override { return false; }

private:
    form::TTabSheet& sheet_;
    QTabWidget& tabs_;
    QWidget& page_;
};

} // namespace qt_skin
