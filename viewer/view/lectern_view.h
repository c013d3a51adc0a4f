#pragma once

#include "markup_renderer.h"

#include <QAbstractScrollArea>

class CLecternDoc;
struct LecternOptions;

// The viewer's page: shows the document through the markup renderer on the page background,
// scrolling over the extent that the renderer drew. It follows the document: every new or
// (re)opened document is set up afresh and shown from the top.
class CLecternView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Total extent, page step and line step, in pixels.
    struct ScrollSizes {
        RenderSize total;
        RenderSize page;
        RenderSize line;
    };

    // The document and the options outlive the view.
    CLecternView(CLecternDoc& document, const LecternOptions& options, QWidget* parent = nullptr);
    ~CLecternView() override;

    // Sets the renderer up for the document's current lines; the next paint fixes the extent.
    void OnInitialUpdate();
    const ScrollSizes& GetScrollSizes() const { return m_sizes; }
    // The page may be made as small as its frame wishes; the scroll bars come and go.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnDraw(IDeviceContext* dc);
    bool OnEraseBkgnd(IDeviceContext* dc);
    void SetScrollSizes(RenderSize total, RenderSize page, RenderSize line);
    void UpdateBars();
    RenderRect GetClientRect() const;

    CLecternDoc& m_document;
    const LecternOptions& m_options;
    int m_observerId = 0;
    CMarkupRenderer m_renderer;
    bool m_bExtentSet = false;
    ScrollSizes m_sizes;
};
