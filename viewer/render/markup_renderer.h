#pragma once

#include "device_context.h"
#include "markup_entities.h"
#include "markup_line_layout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lectern::lines {
class CTextLineList;
}

namespace lectern::render {

// Turns the document's lines into drawn text: plain, or in the viewer's small markup mode with
// headings, bold, font colours, page colours, a font face and character entities.
//
// Lines are measured front to back, once per document, and only as far as a paint needs them;
// MeasureMore measures on in slices (the view does it while idle), so the extent that Draw
// reports grows until the document is measured. A paint starts at a checkpoint near its first
// line and draws only the stretch of each line that meets its area.
class CMarkupRenderer {
public:
    CMarkupRenderer();

    // Sets the renderer up for a document; returns the first scroll extent, always 100 x 100.
    RenderSize Prepare(lines::CTextLineList* lines, std::string face, common::ColorRef textColour,
                       common::ColorRef backgroundColour);
    // Fills rect with the page background and paints the lines that meet the device context's
    // clip box, measuring lines as far as that needs. The device context shows the page from
    // origin on. Returns the extent of what is measured (widest right edge and height, + 10).
    PageExtent Draw(IDeviceContext* dc, const RenderRect& rect, PagePoint origin = {});
    // Measures further lines, about byteBudget bytes of them; true once every line is measured.
    bool MeasureMore(IDeviceContext* dc, std::size_t byteBudget);
    bool IsMeasured() const;
    // The extent of the lines measured so far (widest right edge and height, + 10).
    PageExtent MeasuredExtent() const;
    const SolidBrush* GetBackgroundBrush() const { return &m_brBackground; }

    // The colour of the first "#RRGGBB" in text, or the defaults when there is none.
    static common::ColorRef ParseHexColor(std::string& text, std::uint8_t red, std::uint8_t green,
                                          std::uint8_t blue);
    static int HexByte(std::string& pair);

    bool IsMarkup() const { return m_bMarkup; }
    common::ColorRef GetPageTextColor() const { return m_crPageText; }
    common::ColorRef GetPageBackgroundColor() const { return m_crPageBackground; }
    const FontSpec& GetFont(FontSlot slot) const;

private:
    // What one line came to: its height and right edge, and the state it leaves.
    struct LineResult {
        int height = 0;
        std::int64_t right = 0;
        LineState next;
    };
    // Where a paint draws, in page pixels, and where the device context's origin lies.
    struct PaintArea {
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t right = 0;
        std::int64_t bottom = 0;
        PagePoint origin;
    };
    enum class LinePass { Measure, Walk, Draw };

    void ScanPageSetup(std::string& face);
    void CreateFonts(const std::string& face);
    bool HasCurrentLines() const;

    std::size_t MeasureNextLine();
    void MeasureUntil(std::int64_t bottom);
    void DrawLinesMeeting(const PaintArea& area);
    // Measures, walks (heights and states only) or draws one line; keep, when given, receives
    // the runs of a long line as it is measured.
    LineResult DrawLine(int index, std::int64_t top, const LineState& state, LinePass pass,
                        const PaintArea* area, LongLine* keep = nullptr);
    LineResult DrawLongLine(const LongLine& line, std::int64_t top, const PaintArea& area);
    void DrawSegment(std::int64_t x, std::int64_t top, const EntityRun& run,
                     const FontMetrics& metrics, const RunMarks& marks, std::int64_t width,
                     const PaintArea& area);
    EntityRun ReplaceEntities(std::string_view text) const;
    // Visits the line's text runs, tag pass by tag pass: onRun(begin, end, state) for each run
    // that is drawn. Returns the state that the line leaves in force.
    template <class OnRun>
    LineState WalkLine(std::string_view line, LineState state, OnRun&& onRun) const;
    bool SplitAtTag(std::string_view line, std::size_t from, std::size_t& open) const;
    std::size_t ApplyTag(std::string_view line, std::size_t open, LineState& state,
                         std::size_t& nextHash) const;

    const FontMetrics& MetricsOf(FontSlot slot);
    void UseColour(common::ColorRef colour);

    bool m_bMarkup = false;
    lines::CTextLineList* m_pLines = nullptr;
    std::uint64_t linesGeneration_ = 0;
    SolidBrush m_brBackground;
    common::ColorRef m_crPageText = 0;
    common::ColorRef m_crPageBackground;
    IDeviceContext* m_pDC = nullptr;
    FontSpec m_fontNormal;
    FontSpec m_fontH1;
    FontSpec m_fontH2;
    FontSpec m_fontH3;
    FontSpec m_fontH4;
    FontSpec m_fontH5;
    FontSpec m_fontBold;

    // What is selected on the device context in use, so that it is changed only when needed.
    int dcFont_ = -1;
    common::ColorRef dcColour_ = 0;
    CMarkupLineLayout layout_;
};

} // namespace lectern::render
