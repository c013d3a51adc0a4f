#include "lectern_view.h"

#include "lectern_doc.h"
#include "lectern_options.h"
#include "page_scroll_bar.h"
#include "qt_device_context.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr RenderSize kFirstExtent{100, 100};
constexpr RenderSize kPageStep{400, 100};
constexpr RenderSize kLineStep{15, 5};
// Measured in the first paint beyond what it shows: a read-me is measured whole at once.
constexpr std::size_t kFirstPaintBytes = 256 * 1024;
// Measured at a time while idle: a few milliseconds' work.
constexpr std::size_t kIdleSliceBytes = 1024 * 1024;

int StepOf(std::int64_t pixels) {
    return static_cast<int>(std::min<std::int64_t>(pixels, ScrollAxis::kBarLimit));
}

} // namespace

CLecternView::CLecternView(CLecternDoc& document, const LecternOptions& options, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_options(options),
      m_horizontalBar(new CPageScrollBar(Qt::Horizontal)),
      m_verticalBar(new CPageScrollBar(Qt::Vertical)) {
    setObjectName("LecternView");
    setHorizontalScrollBar(m_horizontalBar);
    setVerticalScrollBar(m_verticalBar);
    // The page colour is painted here, over the whole client area, on every paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    m_measureTimer.setInterval(0);
    connect(&m_measureTimer, &QTimer::timeout, this, &CLecternView::MeasureWhileIdle);
    m_observerId = m_document.AddOpenedObserver([this] { OnInitialUpdate(); });
    OnInitialUpdate();
}

CLecternView::~CLecternView() {
    m_document.RemoveOpenedObserver(m_observerId);
}

void CLecternView::OnInitialUpdate() {
    viewport()->update();
    m_measureTimer.stop();
    m_bExtentSet = false;
    RenderSize size = m_renderer.Prepare(&m_document.m_lines, m_options.m_strFontName,
                                         m_options.m_crText, m_options.m_crBackground);
    if (size.cx < 1 || size.cy < 1)
        size = kFirstExtent;
    SetScrollSizes(size, {}, {});
    m_horizontalBar->setValue(0);
    m_verticalBar->setValue(0);
}

void CLecternView::OnDraw(IDeviceContext* dc) {
    if (!m_bExtentSet)
        m_renderer.MeasureMore(dc, kFirstPaintBytes);
    const PageExtent size = m_renderer.Draw(dc, GetClientRect(), m_shown);
    if (!m_bExtentSet && size.cx > 0 && size.cy > 0) {
        SetScrollSizes(size, kPageStep, kLineStep);
        m_bExtentSet = true;
        if (!m_renderer.IsMeasured())
            m_measureTimer.start();
    } else if (m_bExtentSet && size != m_sizes.total) {
        // The paint measured lines beyond the part measured before.
        SetScrollSizes(size, kPageStep, kLineStep);
    }
}

bool CLecternView::OnEraseBkgnd(IDeviceContext* dc) {
    dc->FillRect(GetClientRect(), *m_renderer.GetBackgroundBrush());
    return true;
}

void CLecternView::MeasureWhileIdle() {
    QPainter painter(&m_measureSurface);
    CQtDeviceContext dc(painter, QRect(), m_fonts);
    if (m_renderer.MeasureMore(&dc, kIdleSliceBytes))
        m_measureTimer.stop();
    SetScrollSizes(m_renderer.MeasuredExtent(), kPageStep, kLineStep);
}

// A page or line step of 0 becomes a tenth of the extent or of the page.
void CLecternView::SetScrollSizes(PageExtent total, RenderSize page, RenderSize line) {
    if (page.cx == 0)
        page.cx = StepOf(total.cx / 10);
    if (page.cy == 0)
        page.cy = StepOf(total.cy / 10);
    if (line.cx == 0)
        line.cx = page.cx / 10;
    if (line.cy == 0)
        line.cy = page.cy / 10;
    m_sizes = {total, page, line};
    UpdateBars();
}

// The bars keep showing the same page position when their units change with the extent.
void CLecternView::UpdateBars() {
    const QSize client = viewport()->size();
    const PagePoint shown = m_shown;
    const auto update = [](CPageScrollBar* bar, ScrollAxis& axis, std::int64_t total, int visible,
                           int page, int line, std::int64_t position) {
        axis.Set(total, visible, page, line);
        bar->setRange(0, axis.Maximum());
        bar->setPageStep(axis.PageStep());
        bar->setSingleStep(axis.SingleStep());
        bar->SetVisibleSpan(axis.VisibleSpan());
        bar->setValue(axis.ValueOf(position));
    };
    update(m_horizontalBar, m_horizontal, m_sizes.total.cx, client.width(), m_sizes.page.cx,
           m_sizes.line.cx, shown.x);
    update(m_verticalBar, m_vertical, m_sizes.total.cy, client.height(), m_sizes.page.cy,
           m_sizes.line.cy, shown.y);
}

PagePoint CLecternView::BarPosition() const {
    return {m_horizontal.PositionOf(m_horizontalBar->value()),
            m_vertical.PositionOf(m_verticalBar->value())};
}

RenderRect CLecternView::GetClientRect() const {
    return {0, 0, viewport()->width(), viewport()->height()};
}

void CLecternView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    CQtDeviceContext dc(painter, event->rect(), m_fonts);
    OnEraseBkgnd(&dc);
    OnDraw(&dc);
}

void CLecternView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

// The bars count pixels, or units of pixels on a very long page, so the distance is taken
// from the page positions rather than from the bars' change.
void CLecternView::scrollContentsBy(int, int) {
    const PagePoint now = BarPosition();
    const std::int64_t dx = m_shown.x - now.x;
    const std::int64_t dy = m_shown.y - now.y;
    m_shown = now;
    if (std::llabs(dx) < viewport()->width() && std::llabs(dy) < viewport()->height())
        viewport()->scroll(static_cast<int>(dx), static_cast<int>(dy));
    else
        viewport()->update();
}

// The page has no keys of its own; the frame's keys stay the only ones.
void CLecternView::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}
