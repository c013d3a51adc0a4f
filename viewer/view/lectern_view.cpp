#include "lectern_view.h"

#include "lectern_doc.h"
#include "lectern_options.h"
#include "qt_device_context.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr RenderSize kFirstExtent{100, 100};
constexpr RenderSize kPageStep{400, 100};
constexpr RenderSize kLineStep{15, 5};

} // namespace

CLecternView::CLecternView(CLecternDoc& document, const LecternOptions& options, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_options(options) {
    setObjectName("LecternView");
    // The page colour is painted here, over the whole client area, on every paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    m_observerId = m_document.AddOpenedObserver([this] { OnInitialUpdate(); });
    OnInitialUpdate();
}

CLecternView::~CLecternView() {
    m_document.RemoveOpenedObserver(m_observerId);
}

void CLecternView::OnInitialUpdate() {
    viewport()->update();
    m_bExtentSet = false;
    RenderSize size = m_renderer.Prepare(&m_document.m_lines, m_options.m_strFontName,
                                         m_options.m_crText, m_options.m_crBackground);
    if (size.cx < 1 || size.cy < 1)
        size = kFirstExtent;
    SetScrollSizes(size, {}, {});
}

void CLecternView::OnDraw(IDeviceContext* dc) {
    const RenderSize size = m_renderer.Draw(dc, GetClientRect());
    if (!m_bExtentSet && size.cx > 0 && size.cy > 0) {
        SetScrollSizes(size, kPageStep, kLineStep);
        m_bExtentSet = true;
    }
}

bool CLecternView::OnEraseBkgnd(IDeviceContext* dc) {
    dc->FillRect(GetClientRect(), *m_renderer.GetBackgroundBrush());
    return true;
}

// A page or line step of 0 becomes a tenth of the extent or of the page.
void CLecternView::SetScrollSizes(RenderSize total, RenderSize page, RenderSize line) {
    if (page.cx == 0)
        page.cx = total.cx / 10;
    if (page.cy == 0)
        page.cy = total.cy / 10;
    if (line.cx == 0)
        line.cx = page.cx / 10;
    if (line.cy == 0)
        line.cy = page.cy / 10;
    m_sizes = {total, page, line};
    UpdateBars();
}

void CLecternView::UpdateBars() {
    const QSize client = viewport()->size();
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, m_sizes.total.cx - client.width()));
    horizontal->setPageStep(m_sizes.page.cx);
    horizontal->setSingleStep(m_sizes.line.cx);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, m_sizes.total.cy - client.height()));
    vertical->setPageStep(m_sizes.page.cy);
    vertical->setSingleStep(m_sizes.line.cy);
}

RenderRect CLecternView::GetClientRect() const {
    return {0, 0, viewport()->width(), viewport()->height()};
}

void CLecternView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    CQtDeviceContext dc(painter, event->rect());
    OnEraseBkgnd(&dc);
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    OnDraw(&dc);
}

void CLecternView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

void CLecternView::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}

// The page has no keys of its own; the frame's keys stay the only ones.
void CLecternView::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}
