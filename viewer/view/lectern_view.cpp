#include "lectern_view.h"

#include "lectern_doc.h"
#include "lectern_options.h"
#include "page_scroll_bar.h"
#include "qt_device_context.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lectern::view {

namespace {

constexpr render::RenderSize page_step{400, 100};
constexpr render::RenderSize line_step{15, 5};
// Measured in the first paint beyond what it shows: a read-me is measured whole at once.
constexpr std::size_t first_paint_bytes = 256 * 1024;
// Measured at a time while idle: a few milliseconds' work.
constexpr std::size_t idle_slice_bytes = 1024 * 1024;

int StepOf(std::int64_t pixels) {
    return static_cast<int>(std::min<std::int64_t>(pixels, ScrollAxis::bar_limit));
}

} // namespace

CLecternView::CLecternView(document::CLecternDoc& document, const app::LecternOptions& options,
                           QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), options_(options),
      horizontalBar_(new CPageScrollBar(Qt::Horizontal)),
      verticalBar_(new CPageScrollBar(Qt::Vertical)) {
    setObjectName("LecternView");
    setHorizontalScrollBar(horizontalBar_);
    setVerticalScrollBar(verticalBar_);
    // The page colour is painted here, over the whole client area, on every paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    measureTimer_.setInterval(0);
    connect(&measureTimer_, &QTimer::timeout, this, &CLecternView::MeasureWhileIdle);
    observerId_ = document_.AddOpenedObserver([this] { OnInitialUpdate(); });
    OnInitialUpdate();
}

CLecternView::~CLecternView() {
    document_.RemoveOpenedObserver(observerId_);
}

void CLecternView::OnInitialUpdate() {
    viewport()->update();
    measureTimer_.stop();
    m_bExtentSet = false;
    const render::RenderSize size = m_renderer.Prepare(&document_.m_lines, options_.m_strFontName,
                                                       options_.m_crText, options_.m_crBackground);
    horizontal_.MoveTo(0);
    vertical_.MoveTo(0);
    SetScrollSizes(size, {}, {});
}

void CLecternView::OnDraw(render::IDeviceContext* dc) {
    if (!m_bExtentSet)
        m_renderer.MeasureMore(dc, first_paint_bytes);
    const render::PageExtent size = m_renderer.Draw(dc, GetClientRect(), shown_);
    if (!m_bExtentSet && size.cx > 0 && size.cy > 0) {
        SetScrollSizes(size, page_step, line_step);
        m_bExtentSet = true;
        if (!m_renderer.IsMeasured())
            measureTimer_.start();
    } else if (m_bExtentSet && size != sizes_.total) {
        // The paint measured lines beyond the part measured before.
        SetScrollSizes(size, page_step, line_step);
    }
}

bool CLecternView::OnEraseBkgnd(render::IDeviceContext* dc) {
    dc->FillRect(GetClientRect(), *m_renderer.GetBackgroundBrush());
    return true;
}

void CLecternView::MeasureWhileIdle() {
    QPainter painter(&measureSurface_);
    CQtDeviceContext dc(painter, QRect(), fonts_);
    if (m_renderer.MeasureMore(&dc, idle_slice_bytes))
        measureTimer_.stop();
    SetScrollSizes(m_renderer.MeasuredExtent(), page_step, line_step);
}

// A page or line step of 0 becomes a tenth of the extent or of the page.
void CLecternView::SetScrollSizes(render::PageExtent total, render::RenderSize page,
                                  render::RenderSize line) {
    if (page.cx == 0)
        page.cx = StepOf(total.cx / 10);
    if (page.cy == 0)
        page.cy = StepOf(total.cy / 10);
    if (line.cx == 0)
        line.cx = page.cx / 10;
    if (line.cy == 0)
        line.cy = page.cy / 10;
    sizes_ = {total, page, line};
    UpdateBars();
}

// The bars show the axes' positions, which a change of the bars' units does not move: the page
// moves only as far as a smaller extent requires, or to follow its end.
void CLecternView::UpdateBars() {
    const QSize client = viewport()->size();
    const auto place = [](CPageScrollBar* bar, ScrollAxis& axis, std::int64_t total, int visible,
                          int page, int line) {
        axis.Set(total, visible, page, line);
        bar->setRange(0, axis.Maximum());
        bar->setPageStep(axis.PageStep());
        bar->setSingleStep(axis.SingleStep());
        bar->SetVisibleSpan(axis.VisibleSpan());
        bar->setValue(axis.Value());
    };
    // Showing or hiding a bar resizes the page, which places the bars again from within.
    const bool wasPlacing = std::exchange(placingBars_, true);
    place(horizontalBar_, horizontal_, sizes_.total.cx, client.width(), sizes_.page.cx,
          sizes_.line.cx);
    place(verticalBar_, vertical_, sizes_.total.cy, client.height(), sizes_.page.cy,
          sizes_.line.cy);
    placingBars_ = wasPlacing;
    ShowAxesPosition();
}

// The window's pixels are moved along with the page where they can be, else painted anew.
void CLecternView::ShowAxesPosition() {
    const render::PagePoint now{horizontal_.Position(), vertical_.Position()};
    const std::int64_t dx = shown_.x - now.x;
    const std::int64_t dy = shown_.y - now.y;
    shown_ = now;
    if (dx == 0 && dy == 0)
        return;
    if (std::llabs(dx) < viewport()->width() && std::llabs(dy) < viewport()->height())
        viewport()->scroll(static_cast<int>(dx), static_cast<int>(dy));
    else
        viewport()->update();
}

render::RenderRect CLecternView::GetClientRect() const {
    return {0, 0, viewport()->width(), viewport()->height()};
}

void CLecternView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    CQtDeviceContext dc(painter, event->rect(), fonts_);
    OnEraseBkgnd(&dc);
    OnDraw(&dc);
}

void CLecternView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

// A move of a bar, by the user. The bars count pixels, or units of pixels on a very long page,
// so the distance is taken from the page positions rather than from the bars' change.
void CLecternView::scrollContentsBy(int, int) {
    if (placingBars_)
        return;
    horizontal_.MoveToValue(horizontalBar_->value());
    vertical_.MoveToValue(verticalBar_->value());
    ShowAxesPosition();
}

// The page has no keys of its own; the frame's keys stay the only ones.
void CLecternView::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

} // namespace lectern::view
