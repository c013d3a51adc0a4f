#include "ascii_case.h"
#include "markup_renderer.h"
#include "text_line_list.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int kLeftMargin = 5;
constexpr int kExtentMargin = 10;
constexpr int kEmptyLineHeight = 16;
constexpr int kMaxTagPassesPerLine = 256;
// Glyphs may reach a little beyond their text cell; lines this close to the repainted area
// are drawn as well so that a partial repaint matches a full one.
constexpr int kGlyphOverhang = 16;

struct TagEffect {
    std::string_view prefix;
    enum { Font, FontColour, PageColour } kind;
    FontSlot font;
};

// Compared in this order; the first prefix that the tag begins with acts.
constexpr std::array<TagEffect, 14> kTagTable = {{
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

RenderSize CMarkupRenderer::Draw(IDeviceContext* dc, const RenderRect& rect) {
    m_pDC = dc;
    m_pDC->FillRect(rect, m_brBackground);
    m_pDC->SetBkModeTransparent();
    SetTextColour(m_crPageText);
    m_nMaxRight = 0;
    m_bBodySeen = false;
    int height = 0;

    if (m_pLines != nullptr && m_pLines->GetCount() > 0) {
        if (!m_layout.IsMeasured())
            MeasureLines();
        DrawLinesMeeting(m_pDC->GetClipBox());
        m_nMaxRight = m_layout.MaxRight();
        height = m_layout.TotalHeight();
    }
    return {m_nMaxRight + kExtentMargin, height + kExtentMargin};
}

// One pass over every line without drawing: where each line lies, how wide the widest is,
// and what font, colour and body state each line starts with.
void CMarkupRenderer::MeasureLines() {
    m_bMeasuring = true;
    SelectFontSlot(FontSlot::Normal);
    m_layout.Clear();
    int y = 0;
    std::string line;
    m_pLines->Rewind();
    while (m_pLines->NextLine(line)) {
        LineStart start{y, 0, m_currentFont, m_bBodySeen, m_crCurrentText};
        m_nLineHeight = 0;
        start.height = DrawLine(kLeftMargin, y, line);
        m_layout.Add(start);
        y += start.height;
    }
    m_layout.Finish(y, m_nMaxRight);
    m_bMeasuring = false;
}

void CMarkupRenderer::DrawLinesMeeting(const RenderRect& clip) {
    const int first = m_layout.FirstLineEndingBelow(clip.top - kGlyphOverhang);
    if (first >= m_layout.Count())
        return;
    const LineStart& start = m_layout.Line(first);
    SelectFontSlot(start.font);
    SetTextColour(start.textColour);
    m_bBodySeen = start.bodySeen;

    std::string line;
    m_pLines->Rewind();
    for (int skipped = 0; skipped < first; ++skipped)
        m_pLines->NextLine(line);
    for (int i = first; i < m_layout.Count() && m_layout.Line(i).top < clip.bottom + kGlyphOverhang;
         ++i) {
        if (!m_pLines->NextLine(line))
            break;
        m_nLineHeight = 0;
        DrawLine(kLeftMargin, m_layout.Line(i).top, line);
    }
}

int CMarkupRenderer::DrawLine(int x, int y, std::string& line) {
    if (line.empty())
        return kEmptyLineHeight;
    std::string before;
    std::string rest;
    std::string tag;
    for (int pass = 0; pass < kMaxTagPassesPerLine && !line.empty(); ++pass) {
        const bool hasTag = SplitAtTag(line, before, rest);
        if (!before.empty() && (!m_bMarkup || m_bBodySeen))
            x += DrawSegment(x, y, before);
        line.swap(rest);
        if (!hasTag)
            continue;
        ApplyTag(line, tag, rest);
        line.swap(rest);
        if (m_bMarkup && !m_bBodySeen && ToUpperAscii(tag).find("<BODY") != std::string::npos)
            m_bBodySeen = true;
    }
    return m_nLineHeight;
}

int CMarkupRenderer::DrawSegment(int x, int y, std::string& text) {
    if (text.empty())
        return 0;
    ReplaceEntities(text);
    if (!m_bMeasuring)
        m_pDC->TextOut(x, y, text);
    const RenderSize extent = m_pDC->GetTextExtent(text);
    m_nMaxRight = std::max(m_nMaxRight, x + extent.cx);
    m_nLineHeight = std::max(m_nLineHeight, extent.cy);
    return extent.cx;
}

bool CMarkupRenderer::SplitAtTag(const std::string& line, std::string& before,
                                 std::string& rest) const {
    rest.clear();
    before = line;
    if (!m_bMarkup)
        return false;
    const auto open = line.find('<');
    if (open == std::string::npos || open + 1 >= line.size())
        return false;
    const char next = line[open + 1];
    if (next != '/' && !IsAsciiLetter(next))
        return false;
    before = line.substr(0, open);
    rest = line.substr(open);
    return true;
}

void CMarkupRenderer::ApplyTag(const std::string& line, std::string& tag, std::string& rest) {
    tag.clear();
    rest.clear();
    if (!m_bMarkup)
        return;
    std::string upper = ToUpperAscii(line);
    for (const TagEffect& effect : kTagTable) {
        if (!upper.starts_with(effect.prefix))
            continue;
        switch (effect.kind) {
        case TagEffect::Font:
            SelectFontSlot(effect.font);
            break;
        case TagEffect::FontColour:
            SetTextColour(ParseHexColor(upper, 0, 0, 0));
            break;
        case TagEffect::PageColour:
            SetTextColour(m_crPageText);
            break;
        }
        break;
    }
    const auto close = line.find('>');
    if (close == std::string::npos)
        return;
    tag = line.substr(0, close);
    rest = line.substr(close + 1);
}

void CMarkupRenderer::SelectFontSlot(FontSlot slot) {
    m_currentFont = slot;
    m_pDC->SelectFont(GetFont(slot));
}

void CMarkupRenderer::SetTextColour(ColorRef colour) {
    m_crCurrentText = colour;
    m_pDC->SetTextColor(colour);
}
