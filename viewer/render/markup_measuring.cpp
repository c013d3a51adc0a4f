#include "markup_renderer.h"
#include "text_line_list.h"

namespace {

constexpr std::int64_t kExtentMargin = 10;

} // namespace

bool CMarkupRenderer::MeasureMore(IDeviceContext* dc, std::size_t byteBudget) {
    if (IsMeasured())
        return true;
    m_pDC = dc;
    m_dcFont = -1;
    for (std::size_t measured = 0; measured < byteBudget && !m_layout.IsComplete();)
        measured += MeasureNextLine();
    return m_layout.IsComplete();
}

bool CMarkupRenderer::IsMeasured() const {
    return !HasCurrentLines() || m_layout.IsComplete();
}

PageExtent CMarkupRenderer::MeasuredExtent() const {
    if (!HasCurrentLines())
        return {kExtentMargin, kExtentMargin};
    return {m_layout.MaxRight() + kExtentMargin, m_layout.MeasuredHeight() + kExtentMargin};
}

void CMarkupRenderer::MeasureUntil(std::int64_t bottom) {
    while (!m_layout.IsComplete() && m_layout.MeasuredHeight() < bottom)
        MeasureNextLine();
}

// Measures the line after the last one measured; returns how much of the budget it took, at
// least one byte for an empty line.
std::size_t CMarkupRenderer::MeasureNextLine() {
    const int index = m_layout.MeasuredCount();
    const std::size_t bytes = m_pLines->Line(index).size();
    LongLine kept{index, 0, {}, {}};
    const bool isLong = bytes >= CMarkupLineLayout::kLongLineBytes;
    const LineResult line = DrawLine(index, m_layout.MeasuredHeight(), m_layout.NextState(),
                                     LinePass::Measure, nullptr, isLong ? &kept : nullptr);
    if (isLong) {
        kept.height = line.height;
        kept.next = line.next;
        m_layout.AddLongLine(std::move(kept));
    }
    m_layout.AddLine(line.height, line.right, bytes, line.next);
    if (index + 1 == m_pLines->GetCount())
        m_layout.Finish();
    return bytes + 1;
}
