#include "ascii_case.h"
#include "markup_renderer.h"
#include "text_line_list.h"

#include <array>
#include <string_view>

namespace lectern::render {

namespace {

constexpr common::ColorRef white = common::MakeColorRef(255, 255, 255);
constexpr int normal_weight = 400;
constexpr int bold_weight = 700;
constexpr std::string_view html_tag = "<HTML>";

// The colour of the first "#RRGGBB" in text, read as the renderer's ParseHexColor reads it.
common::ColorRef HexColourIn(std::string_view text, std::uint8_t red, std::uint8_t green,
                             std::uint8_t blue) {
    const auto hash = text.find('#');
    std::string colour(hash == std::string_view::npos ? std::string_view() : text.substr(hash, 7));
    return CMarkupRenderer::ParseHexColor(colour, red, green, blue);
}

std::string ChooseFace(std::string_view fontFaceTagValue) {
    if (common::FindNoCase(fontFaceTagValue, "COURIER") != std::string_view::npos)
        return "Courier";
    if (common::FindNoCase(fontFaceTagValue, "VERDANA") != std::string_view::npos)
        return "Verdana";
    return "Arial";
}

// The face named by a FONT FACE tag; the character after '=' is taken to be the opening quote.
std::string FaceFromTag(std::string_view afterTag) {
    std::string_view value = afterTag.size() > 1 ? afterTag.substr(1) : std::string_view();
    value = value.substr(0, value.find('"'));
    return ChooseFace(value);
}

bool HoldsHeadingOrBold(std::string_view line) {
    static constexpr std::array<std::string_view, 6> tags = {"<H1>", "<H2>", "<H3>",
                                                             "<H4>", "<H5>", "<B>"};
    for (std::size_t open = line.find('<'); open != std::string_view::npos;
         open = line.find('<', open + 1))
        for (std::string_view tag : tags)
            if (common::StartsWithNoCase(line.substr(open), tag))
                return true;
    return false;
}

// The first line that holds "<HTML>" in any letter case, or -1. The lines lie back to back,
// so the whole text is searched at once and a find that runs into the next line is passed over.
int FirstHtmlLine(const lines::CTextLineList& lines) {
    const std::string_view text = lines.Text();
    for (std::size_t at = common::FindNoCase(text, html_tag); at != std::string_view::npos;
         at = common::FindNoCase(text, html_tag, at + 1)) {
        const int index = lines.LineAt(at);
        const std::string_view line = lines.Line(index);
        if (at + html_tag.size() <=
            static_cast<std::size_t>(line.data() - text.data()) + line.size())
            return index;
    }
    return -1;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

CMarkupRenderer::CMarkupRenderer() : m_brBackground{white}, m_crPageBackground(white) {}

RenderSize CMarkupRenderer::Prepare(lines::CTextLineList* lines, std::string face,
                                    common::ColorRef textColour,
                                    common::ColorRef backgroundColour) {
    m_bMarkup = false;
    m_pLines = lines;
    m_crPageText = textColour;
    m_crPageBackground = backgroundColour;
    if (m_pLines != nullptr && m_pLines->GetCount() > 0)
        ScanPageSetup(face);
    CreateFonts(face);
    m_brBackground = SolidBrush{m_crPageBackground};
    linesGeneration_ = m_pLines != nullptr ? m_pLines->Generation() : 0;
    layout_.Clear({FontSlot::Normal, m_crPageText, false});
    return {100, 100};
}

// From the first line that holds "<HTML>" to the first one, from there, that holds a heading or
// bold tag: a later BODY line's colours and FONT FACE line's face win over earlier ones. On a
// line with "<BODY " only the text after it counts.
void CMarkupRenderer::ScanPageSetup(std::string& face) {
    const int first = FirstHtmlLine(*m_pLines);
    if (first < 0)
        return;
    m_bMarkup = true;
    for (int i = first; i < m_pLines->GetCount(); ++i) {
        std::string_view line = m_pLines->Line(i);
        if (const auto body = common::FindNoCase(line, "<BODY "); body != std::string_view::npos) {
            line.remove_prefix(body + 6);
            if (const auto text = common::FindNoCase(line, "TEXT="); text != std::string_view::npos)
                m_crPageText = HexColourIn(line.substr(text + 5), 0, 0, 0);
            if (const auto back = common::FindNoCase(line, "BGCOLOR=");
                back != std::string_view::npos)
                m_crPageBackground = HexColourIn(line.substr(back + 8), 255, 255, 226);
        }
        if (const auto font = common::FindNoCase(line, "<FONT FACE=");
            font != std::string_view::npos)
            face = FaceFromTag(line.substr(font + 11));
        if (HoldsHeadingOrBold(line))
            break;
    }
}

bool CMarkupRenderer::HasCurrentLines() const {
    return m_pLines != nullptr && m_pLines->GetCount() > 0 &&
           m_pLines->Generation() == linesGeneration_;
}

void CMarkupRenderer::CreateFonts(const std::string& face) {
    m_fontNormal = {face, -12, normal_weight};
    m_fontH1 = {face, -32, bold_weight};
    m_fontH2 = {face, -24, bold_weight};
    m_fontH3 = {face, -18, bold_weight};
    m_fontH4 = {face, -16, bold_weight};
    m_fontH5 = {face, -13, bold_weight};
    m_fontBold = {face, -12, bold_weight};
}

const FontSpec& CMarkupRenderer::GetFont(FontSlot slot) const {
    switch (slot) {
    case FontSlot::H1:
        return m_fontH1;
    case FontSlot::H2:
        return m_fontH2;
    case FontSlot::H3:
        return m_fontH3;
    case FontSlot::H4:
        return m_fontH4;
    case FontSlot::H5:
        return m_fontH5;
    case FontSlot::Bold:
        return m_fontBold;
    case FontSlot::Normal:
        break;
    }
    return m_fontNormal;
}

common::ColorRef CMarkupRenderer::ParseHexColor(std::string& text, std::uint8_t red,
                                                std::uint8_t green, std::uint8_t blue) {
    const auto hash = text.find('#');
    if (hash == std::string::npos || text.size() - hash - 1 < 6)
        return common::MakeColorRef(red, green, blue);
    text.erase(0, hash + 1);
    std::string pairs[3] = {text.substr(0, 2), text.substr(2, 2), text.substr(4, 2)};
    return common::MakeColorRef(static_cast<std::uint8_t>(HexByte(pairs[0])),
                                static_cast<std::uint8_t>(HexByte(pairs[1])),
                                static_cast<std::uint8_t>(HexByte(pairs[2])));
}

int CMarkupRenderer::HexByte(std::string& pair) {
    pair = common::ToUpperAscii(pair);
    if (pair.size() < 2)
        return 0;
    return HexDigit(pair[0]) * 16 + HexDigit(pair[1]);
}

} // namespace lectern::render
