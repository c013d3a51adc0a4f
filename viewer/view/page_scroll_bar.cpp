#include "page_scroll_bar.h"

#include <QStyleOptionSlider>

namespace lectern::view {

CPageScrollBar::CPageScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

void CPageScrollBar::SetVisibleSpan(int span) {
    if (span == visibleSpan_)
        return;
    visibleSpan_ = span;
    update();
}

// The style sizes and places the thumb by the option's page step, which is here the visible
// part; a page click still moves by the bar's own page step.
void CPageScrollBar::initStyleOption(QStyleOptionSlider* option) const {
    QScrollBar::initStyleOption(option);
    option->pageStep = visibleSpan_;
}

} // namespace lectern::view
