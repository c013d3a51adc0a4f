#include "page_control_binding.h"

QSize SideTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(tab_length);
    return size;
}

SideTabWidget::SideTabWidget(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new SideTabBar(this));
    setTabPosition(QTabWidget::West);
    // Clicking a tab takes the focus first, so a field leaves the page it is on while that
    // page is still shown.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

PageControlBinding::PageControlBinding(form::TPageControl& pages, QTabWidget& tabs)
    : ControlBinding(pages, tabs), pages_(pages), tabs_(tabs) {
    connect(&tabs_, &QTabWidget::currentChanged, this, [this] { TakeUserPage(); });
}

void PageControlBinding::TakeUserPage() {
    const int index = tabs_.currentIndex();
    const auto& pages = pages_.Pages();
    if (index >= 0 && index < static_cast<int>(pages.size()) && pages[index] != pages_.ActivePage())
        pages_.SetActivePage(pages[index]);
}

void PageControlBinding::RefreshKind() {
    const auto& pages = pages_.Pages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (pages[i] == pages_.ActivePage())
            tabs_.setCurrentIndex(i);
}

TabSheetBinding::TabSheetBinding(form::TTabSheet& sheet, QTabWidget& tabs, QWidget& page)
    : ControlBinding(sheet, page), sheet_(sheet), tabs_(tabs), page_(page) {
    Refresh();
}

void TabSheetBinding::RefreshKind() {
    const int index = tabs_.indexOf(&page_);
    tabs_.setTabText(index, QString::fromLatin1(sheet_.Caption));
    tabs_.setTabVisible(index, sheet_.TabVisible());
}
