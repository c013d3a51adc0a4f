#pragma once

#include "control_binding.h"
#include "page_control.h"

#include <QTabBar>
#include <QTabWidget>

// Tabs standing on the left edge of the pages, each a fixed length along that edge.
class SideTabBar : public QTabBar {
public:
    static constexpr int tab_length = 90;

    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
};

class SideTabWidget : public QTabWidget {
public:
    explicit SideTabWidget(QWidget* parent);
};

// The page control: which page is shown. The user's switching of pages is told to the model,
// so that it knows which fields can take the focus.
class PageControlBinding : public ControlBinding {
public:
    PageControlBinding(form::TPageControl& pages, QTabWidget& tabs);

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
