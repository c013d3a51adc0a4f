#include "ascii_case.h"
#include "markup_renderer.h"
#include "text_line_list.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lectern::render {

namespace {

constexpr std::int64_t left_margin = 5;
constexpr int empty_line_height = 16;
constexpr int max_tag_passes_per_line = 256;
// Glyphs may reach a little beyond their text cell; lines this close to the repainted area,
// and characters this close beside it, are drawn as well so that a partial repaint matches a
// full one.
constexpr std::int64_t glyph_overhang = 16;
constexpr std::int64_t glyph_overhang_beside = 32;

struct TagEffect {
    std::string_view prefix;
    enum { Font, FontColour, PageColour } kind;
    FontSlot font;
};

// Compared in this order; the first prefix that the tag begins with acts.
constexpr std::array<TagEffect, 14> tag_table = {{
    {"<H1>", TagEffect::Font, FontSlot::H1},
    {"<H2>", TagEffect::Font, FontSlot::H2},
    {"<H3>", TagEffect::Font, FontSlot::H3},
    {"<H4>", TagEffect::Font, FontSlot::H4},
    {"<H5>", TagEffect::Font, FontSlot::H5},
    {"<B>", TagEffect::Font, FontSlot::Bold},
    {"</H1>", TagEffect::Font, FontSlot::Normal},
    {"</H2>", TagEffect::Font, FontSlot::Normal},
    {"</H3>", TagEffect::Font, FontSlot::Normal},
    {"</H4>", TagEffect::Font, FontSlot::Normal},
    {"</H5>", TagEffect::Font, FontSlot::Normal},
    {"</B>", TagEffect::Font, FontSlot::Normal},
    {"<FONT COLOR=", TagEffect::FontColour, FontSlot::Normal},
    {"</FONT>", TagEffect::PageColour, FontSlot::Normal},
}};

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

PageExtent CMarkupRenderer::Draw(IDeviceContext* dc, const RenderRect& rect, PagePoint origin) {
    m_pDC = dc;
    dcFont_ = -1;
    m_pDC->FillRect(rect, m_brBackground);
    m_pDC->SetBkModeTransparent();
    m_pDC->SetTextColor(m_crPageText);
    dcColour_ = m_crPageText;
    if (HasCurrentLines()) {
        const RenderRect clip = m_pDC->GetClipBox();
        const PaintArea area{clip.left + origin.x - glyph_overhang_beside,
                             clip.top + origin.y - glyph_overhang,
                             clip.right + origin.x + glyph_overhang_beside,
                             clip.bottom + origin.y + glyph_overhang, origin};
        MeasureUntil(area.bottom);
        DrawLinesMeeting(area);
    }
    return MeasuredExtent();
}

// Starts at the checkpoint above the area, walks to the first line that reaches into it and
// draws from there until a line starts below it.
void CMarkupRenderer::DrawLinesMeeting(const PaintArea& area) {
    const Checkpoint& start = layout_.CheckpointAt(area.top);
    int index = start.line;
    std::int64_t top = start.top;
    LineState state = start.state;
    const int measured = layout_.MeasuredCount();
    for (; index < measured; ++index) {
        const LineResult line = DrawLine(index, top, state, LinePass::Walk, &area);
        if (top + line.height > area.top)
            break;
        top += line.height;
        state = line.next;
    }
    for (; index < measured && top < area.bottom; ++index) {
        const LineResult line = DrawLine(index, top, state, LinePass::Draw, &area);
        top += line.height;
        state = line.next;
    }
}

CMarkupRenderer::LineResult CMarkupRenderer::DrawLine(int index, std::int64_t top,
                                                      const LineState& state, LinePass pass,
                                                      const PaintArea* area, LongLine* keep) {
    // A long line measured before is drawn from its runs.
    const LongLine* kept = pass == LinePass::Measure ? nullptr : layout_.FindLongLine(index);
    if (kept != nullptr)
        return pass == LinePass::Walk ? LineResult{kept->height, 0, kept->next}
                                      : DrawLongLine(*kept, top, *area);
    const std::string_view line = m_pLines->Line(index);
    if (line.empty())
        return {empty_line_height, 0, state};
    LineResult result{0, 0, state};
    std::int64_t x = left_margin;
    result.next =
        WalkLine(line, state, [&](std::size_t begin, std::size_t end, const LineState& s) {
            const FontMetrics& metrics = MetricsOf(s.font);
            result.height = std::max(result.height, metrics.height);
            if (pass == LinePass::Walk)
                return;
            const EntityRun run = ReplaceEntities(line.substr(begin, end - begin));
            RunMarks marks;
            const std::int64_t width =
                PixelsOf64(RunWidth64(run, metrics, keep != nullptr ? &marks : nullptr));
            if (pass == LinePass::Draw) {
                UseColour(s.textColour);
                DrawSegment(x, top, run, metrics, marks, width, *area);
            }
            if (keep != nullptr)
                keep->runs.push_back(
                    {begin, end, x, width, s.font, s.textColour, run.Cutoff(), std::move(marks)});
            x += width;
            result.right = x;
        });
    return result;
}

CMarkupRenderer::LineResult CMarkupRenderer::DrawLongLine(const LongLine& kept, std::int64_t top,
                                                          const PaintArea& area) {
    const std::string_view line = m_pLines->Line(kept.line);
    for (const RunPlace& place : kept.runs) {
        if (place.x + place.width < area.left || place.x > area.right)
            continue;
        const FontMetrics& metrics = MetricsOf(place.font);
        UseColour(place.colour);
        const EntityRun run(line.substr(place.begin, place.end - place.begin), place.entities);
        DrawSegment(place.x, top, run, metrics, place.marks, place.width, area);
    }
    return {kept.height, 0, kept.next};
}

// Draws the stretch of the run that meets the area, where drawing the whole run would put it.
void CMarkupRenderer::DrawSegment(std::int64_t x, std::int64_t top, const EntityRun& run,
                                  const FontMetrics& metrics, const RunMarks& marks,
                                  std::int64_t width, const PaintArea& area) {
    if (x + width < area.left || x > area.right)
        return;
    const Stretch stretch = VisibleStretch(run, metrics, area.left - x, area.right - x, marks);
    if (stretch.from < stretch.to)
        m_pDC->TextOut(static_cast<int>(x + (stretch.x64 >> 6) - area.origin.x),
                       static_cast<int>(top - area.origin.y), run.Drawn(stretch.from, stretch.to),
                       static_cast<int>(stretch.x64 & 63));
}

EntityRun CMarkupRenderer::ReplaceEntities(std::string_view text) const {
    return EntityRun(text, m_bMarkup);
}

template <class OnRun>
LineState CMarkupRenderer::WalkLine(std::string_view line, LineState state, OnRun&& onRun) const {
    std::size_t pos = 0;
    std::size_t nextHash = std::string_view::npos;
    for (int pass = 0; pass < max_tag_passes_per_line && pos < line.size(); ++pass) {
        std::size_t open = line.size();
        const bool hasTag = SplitAtTag(line, pos, open);
        if (open > pos && (!m_bMarkup || state.bodySeen))
            onRun(pos, open, state);
        if (!hasTag)
            break;
        pos = ApplyTag(line, open, state, nextHash);
    }
    return state;
}

// Only the first '<' from there is looked at: when no tag begins with it, the rest of the line
// is text, later tags included.
bool CMarkupRenderer::SplitAtTag(std::string_view line, std::size_t from, std::size_t& open) const {
    open = line.size();
    if (!m_bMarkup)
        return false;
    const auto lt = line.find('<', from);
    if (lt == std::string_view::npos || lt + 1 >= line.size())
        return false;
    const char next = line[lt + 1];
    if (next != '/' && !IsAsciiLetter(next))
        return false;
    open = lt;
    return true;
}

// Applies the tag that begins at open and returns where the text after it begins; a tag without
// '>' drops the rest of the line. nextHash keeps the first '#' found after an earlier tag of the
// line, so that colour tags do not search the same text again.
std::size_t CMarkupRenderer::ApplyTag(std::string_view line, std::size_t open, LineState& state,
                                      std::size_t& nextHash) const {
    const std::string_view tag = line.substr(open);
    for (const TagEffect& effect : tag_table) {
        if (!common::StartsWithNoCase(tag, effect.prefix))
            continue;
        switch (effect.kind) {
        case TagEffect::Font:
            state.font = effect.font;
            break;
        case TagEffect::FontColour: {
            if (nextHash == std::string_view::npos || nextHash < open)
                nextHash = std::min(line.find('#', open), line.size());
            std::string colour(line.substr(nextHash, 7));
            state.textColour = ParseHexColor(colour, 0, 0, 0);
            break;
        }
        case TagEffect::PageColour:
            state.textColour = m_crPageText;
            break;
        }
        break;
    }
    const auto close = line.find('>', open);
    if (close == std::string_view::npos)
        return line.size();
    if (m_bMarkup && !state.bodySeen &&
        common::FindNoCase(line.substr(open, close - open), "<BODY") != std::string_view::npos)
        state.bodySeen = true;
    return close + 1;
}

const FontMetrics& CMarkupRenderer::MetricsOf(FontSlot slot) {
    if (dcFont_ != static_cast<int>(slot)) {
        m_pDC->SelectFont(GetFont(slot));
        dcFont_ = static_cast<int>(slot);
    }
    return m_pDC->GetFontMetrics();
}

void CMarkupRenderer::UseColour(common::ColorRef colour) {
    if (colour != dcColour_) {
        m_pDC->SetTextColor(colour);
        dcColour_ = colour;
    }
}

} // namespace lectern::render
