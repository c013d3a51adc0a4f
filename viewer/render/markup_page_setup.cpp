#include "ascii_case.h"
#include "markup_renderer.h"
#include "text_line_list.h"

#include <array>
#include <string_view>

namespace {

constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

// The text after the first occurrence of key, or nothing when key does not occur.
bool TakeAfter(const std::string& text, std::string_view key, std::string& after) {
    const auto at = text.find(key);
    if (at == std::string::npos)
        return false;
    after = text.substr(at + key.size());
    return true;
}

std::string ChooseFace(const std::string& fontFaceTagValue) {
    if (fontFaceTagValue.find("COURIER") != std::string::npos)
        return "Courier";
    if (fontFaceTagValue.find("VERDANA") != std::string::npos)
        return "Verdana";
    return "Arial";
}

// The face named by a FONT FACE tag; the character after '=' is taken to be the opening quote.
std::string FaceFromTag(const std::string& afterTag) {
    std::string value = afterTag.size() > 1 ? afterTag.substr(1) : std::string();
    const auto quote = value.find('"');
    if (quote != std::string::npos)
        value.erase(quote);
    return ChooseFace(value);
}

bool HoldsHeadingOrBold(const std::string& upper) {
    static constexpr std::array<std::string_view, 6> kTags = {"<H1>", "<H2>", "<H3>",
                                                              "<H4>", "<H5>", "<B>"};
    for (std::string_view tag : kTags)
        if (upper.find(tag) != std::string::npos)
            return true;
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

CMarkupRenderer::CMarkupRenderer() : m_brBackground{kWhite}, m_crPageBackground(kWhite) {}

RenderSize CMarkupRenderer::Prepare(CTextLineList* lines, std::string face, ColorRef textColour,
                                    ColorRef backgroundColour) {
    m_bMarkup = false;
    m_pLines = lines;
    m_crPageText = textColour;
    m_crPageBackground = backgroundColour;

    if (m_pLines != nullptr && m_pLines->GetCount() > 0) {
        std::string line;
        m_pLines->Rewind();
        while (m_pLines->NextLine(line)) {
            if (line.empty())
                continue;
            std::string upper = ToUpperAscii(line);
            if (upper.find("<HTML>") != std::string::npos)
                m_bMarkup = true;
            if (!m_bMarkup)
                continue;
            if (TakeAfter(upper, "<BODY ", upper)) {
                std::string value;
                if (TakeAfter(upper, "TEXT=", value))
                    m_crPageText = ParseHexColor(value, 0, 0, 0);
                if (TakeAfter(upper, "BGCOLOR=", value))
                    m_crPageBackground = ParseHexColor(value, 255, 255, 226);
            }
            std::string afterFace;
            if (TakeAfter(upper, "<FONT FACE=", afterFace))
                face = FaceFromTag(afterFace);
            if (HoldsHeadingOrBold(upper))
                break;
        }
    }

    CreateFonts(face);
    m_brBackground = SolidBrush{m_crPageBackground};
    m_layout.Clear();
    return {100, 100};
}

void CMarkupRenderer::CreateFonts(const std::string& face) {
    m_fontNormal = {face, -12, kNormalWeight};
    m_fontH1 = {face, -32, kBoldWeight};
    m_fontH2 = {face, -24, kBoldWeight};
    m_fontH3 = {face, -18, kBoldWeight};
    m_fontH4 = {face, -16, kBoldWeight};
    m_fontH5 = {face, -13, kBoldWeight};
    m_fontBold = {face, -12, kBoldWeight};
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

ColorRef CMarkupRenderer::ParseHexColor(std::string& text, std::uint8_t red, std::uint8_t green,
                                        std::uint8_t blue) {
    const auto hash = text.find('#');
    if (hash == std::string::npos || text.size() - hash - 1 < 6)
        return MakeColorRef(red, green, blue);
    text.erase(0, hash + 1);
    std::string pairs[3] = {text.substr(0, 2), text.substr(2, 2), text.substr(4, 2)};
    return MakeColorRef(static_cast<std::uint8_t>(HexByte(pairs[0])),
                        static_cast<std::uint8_t>(HexByte(pairs[1])),
                        static_cast<std::uint8_t>(HexByte(pairs[2])));
}

int CMarkupRenderer::HexByte(std::string& pair) {
    pair = ToUpperAscii(pair);
    if (pair.size() < 2)
        return 0;
    return HexDigit(pair[0]) * 16 + HexDigit(pair[1]);
}
