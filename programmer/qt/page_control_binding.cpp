#include "page_control_binding.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace qt_skin {

QSize SideTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(tab_length);
    return size;
}

void SideTabBar::mousePressEvent(QMouseEvent* event) {
    const int target = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && target >= 0 && target != currentIndex() &&
        may_switch_to && !may_switch_to(target)) {
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void SideTabBar::wheelEvent(QWheelEvent* event) {
    event->accept();
}

SideTabWidget::SideTabWidget(QWidget* parent)
    : QTabWidget(parent), side_tabs_(new SideTabBar(this)) {
    setTabBar(side_tabs_);
    setTabPosition(QTabWidget::West);
    // Clicking a tab takes the focus first, so a field leaves the page it is on while that
    // page is still shown.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

void SideTabWidget::SetPageSwitchCheck(PageSwitchCheck check) {
    side_tabs_->may_switch_to = check;
}

namespace {

// The page Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown or Ctrl+PgUp leads to, or -1 for other keys.
int PageAfterKey(const QKeyEvent& key, const QTabBar& tabs) {
    if (!(key.modifiers() & Qt::ControlModifier))
        return -1;
    int step = 0;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_PageDown)
        step = 1;
    else if (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_PageUp)
        step = -1;
    if (step == 0)
        return -1;
    // Round the tabs that are on show, as the standard page control does; never the hidden one.
    const int count = tabs.count();
    for (int n = 1; n < count; ++n) {
        const int i = ((tabs.currentIndex() + step * n) % count + count) % count;
        if (tabs.isTabVisible(i) && tabs.isTabEnabled(i))
            return i;
    }
    return -1;
}

} // namespace

void SideTabWidget::keyPressEvent(QKeyEvent* event) {
    const int target = PageAfterKey(*event, *side_tabs_);
    if (target < 0 || !side_tabs_->may_switch_to) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    // An allowed switch has already been shown through the model.
    side_tabs_->may_switch_to(target);
    event->accept();
}

PageControlBinding::PageControlBinding(form::TPageControl& pages, SideTabWidget& tabs)
    : ControlBinding(pages, tabs), pages_(pages), tabs_(tabs) {
    connect(&tabs_, &QTabWidget::currentChanged, this, [this] { TakeUserPage(); });
    tabs.SetPageSwitchCheck([this](int index) {
        const auto& all = pages_.Pages();
        return index < 0 || index >= static_cast<int>(all.size()) ||
               pages_.UserSelectPage(all[index]);
    });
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
    // Qt's own arrow keys and wheel on the tabs pass over disabled tabs only: a hidden tab is
    // disabled as well, so that its page stays out of reach.
    tabs_.setTabEnabled(index, sheet_.TabVisible());
}

} // namespace qt_skin
