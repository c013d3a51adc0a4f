/*
 * Measures the current document's lines one at a time, front to back, feeding each line's height,
 * right edge, byte count and ending state into the layout and keeping the runs of long lines.
 * MeasureMore works within a byte budget, MeasureUntil goes down to a given height, and
 * MeasuredExtent reports the page size so far.
 */
#include "markup_renderer.h"
#include "text_line_list.h"

namespace lectern::render {

namespace {

constexpr std::int64_t extent_margin = 10;

} // namespace

bool CMarkupRenderer::MeasureMore(IDeviceContext* dc, std::size_t byteBudget) {
    if (IsMeasured())
        return true;
    m_pDC = dc;
    // The font selected in the context is unknown, so the next metrics request selects one.
    dcFont_ = -1;
    // Lines are measured whole, so the budget can be overrun by up to one line.
    for (std::size_t measured = 0; measured < byteBudget && !layout_.IsComplete();)
        measured += MeasureNextLine();
    return layout_.IsComplete();
}

bool CMarkupRenderer::IsMeasured() const {
    return !HasCurrentLines() || layout_.IsComplete();
}

PageExtent CMarkupRenderer::MeasuredExtent() const {
    if (!HasCurrentLines())
        return {extent_margin, extent_margin};
    return {layout_.MaxRight() + extent_margin, layout_.MeasuredHeight() + extent_margin};
}

void CMarkupRenderer::MeasureUntil(std::int64_t bottom) {
    while (!layout_.IsComplete() && layout_.MeasuredHeight() < bottom)
        MeasureNextLine();
}

// Measures the line after the last one measured; returns how much of the budget it took, at
// least one byte for an empty line.
std::size_t CMarkupRenderer::MeasureNextLine() {
    const int index = layout_.MeasuredCount();
    const std::size_t bytes = m_pLines->Line(index).size();
    // DrawLine fills this with the line's runs when the line is long.
    LongLine kept{index, 0, {}, {}};
    const bool isLong = bytes >= CMarkupLineLayout::long_line_bytes;
    const LineResult line = DrawLine(index, layout_.MeasuredHeight(), layout_.NextState(),
                                     LinePass::Measure, nullptr, isLong ? &kept : nullptr);
    if (isLong) {
        kept.height = line.height;
        kept.next = line.next;
        layout_.AddLongLine(std::move(kept));
    }
    layout_.AddLine(line.height, line.right, bytes, line.next);
    if (index + 1 == m_pLines->GetCount())
        layout_.Finish();
    return bytes + 1;
}

} // namespace lectern::render
