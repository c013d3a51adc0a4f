#pragma once

#include <QScrollBar>

namespace lectern::view {

// A scroll bar whose thumb shows the visible part of the page while a page click still moves by
// the page step, which may be shorter than the visible part.
class CPageScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit CPageScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The visible part, in the bar's units.
    void SetVisibleSpan(int span);
    int VisibleSpan() const { return visibleSpan_; }

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;

private:
    int visibleSpan_ = 1;
};

} // namespace lectern::view
