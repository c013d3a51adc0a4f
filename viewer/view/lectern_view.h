#pragma once

#include "markup_renderer.h"
#include "qt_font_cache.h"
#include "scroll_axis.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>

namespace lectern::app {
struct LecternOptions;
}
namespace lectern::document {
class CLecternDoc;
}

namespace lectern::view {

class CPageScrollBar;

// The viewer's page: shows the document through the markup renderer on the page background,
// scrolling over the extent that the renderer measured. It follows the document: every new or
// (re)opened document is set up afresh and shown from the top.
//
// The first paint measures the lines the window shows, and a few hundred kilobytes more, so
// that a read-me's extent is whole at once; the rest of a long document is measured while the
// viewer is idle, and the extent grows with it until every line is measured. Meanwhile the top
// line shown stays where it is, unless the page was moved to its end: then it stays at the end,
// also as the horizontal bar comes or goes or the window is resized, until it is moved
// elsewhere, so that a move to the end ends at the document's last line, shown whole.
class CLecternView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Total extent, page step and line step, in pixels.
    struct ScrollSizes {
        render::PageExtent total;
        render::RenderSize page;
        render::RenderSize line;
    };

    // The document and the options outlive the view.
    CLecternView(document::CLecternDoc& document, const app::LecternOptions& options,
                 QWidget* parent = nullptr);
    ~CLecternView() override;

    // Sets the renderer up for the document's current lines; the next paint fixes the extent.
    void OnInitialUpdate();
    const ScrollSizes& GetScrollSizes() const { return sizes_; }
    // Lines of the document are still being measured while the viewer is idle.
    bool IsMeasuring() const { return measureTimer_.isActive(); }
    // The page may be made as small as its frame wishes; the scroll bars come and go.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnDraw(render::IDeviceContext* dc);
    bool OnEraseBkgnd(render::IDeviceContext* dc);
    void MeasureWhileIdle();
    void SetScrollSizes(render::PageExtent total, render::RenderSize page, render::RenderSize line);
    void UpdateBars();
    void ShowAxesPosition();
    render::RenderRect GetClientRect() const;

    document::CLecternDoc& document_;
    const app::LecternOptions& options_;
    int observerId_ = 0;
    render::CMarkupRenderer m_renderer;
    bool m_bExtentSet = false;
    ScrollSizes sizes_;
    CQtFontCache fonts_;
    CPageScrollBar* horizontalBar_;
    CPageScrollBar* verticalBar_;
    ScrollAxis horizontal_;
    // A page moved to its end stays at its end as measuring, a bar or the window changes it.
    ScrollAxis vertical_{true};
    // The page position the window's pixels show; it follows the axes' positions.
    render::PagePoint shown_;
    // The bars are being set from the axes, which they do not move.
    bool placingBars_ = false;
    QTimer measureTimer_;
    // Idle measuring needs a device context but draws nothing.
    QImage measureSurface_{1, 1, QImage::Format_RGB32};
};

} // namespace lectern::view
