#pragma once

#include "device_context.h"
#include "markup_line_layout.h"

#include <cstdint>
#include <string>

class CTextLineList;

// Turns the document's lines into drawn text: plain, or in the viewer's small markup mode with
// headings, bold, font colours, page colours, a font face and character entities.
class CMarkupRenderer {
public:
    CMarkupRenderer();

    // Sets the renderer up for a document; returns the first scroll extent, always 100 x 100.
    RenderSize Prepare(CTextLineList* lines, std::string face, ColorRef textColour,
                       ColorRef backgroundColour);
    // Paints the lines that meet the device context's clip box after filling rect with the
    // page background; returns the extent of the whole document (right edge and height + 10).
    RenderSize Draw(IDeviceContext* dc, const RenderRect& rect);
    const SolidBrush* GetBackgroundBrush() const { return &m_brBackground; }

    // The colour of the first "#RRGGBB" in text, or the defaults when there is none.
    static ColorRef ParseHexColor(std::string& text, std::uint8_t red, std::uint8_t green,
                                  std::uint8_t blue);
    static int HexByte(std::string& pair);

    bool IsMarkup() const { return m_bMarkup; }
    ColorRef GetPageTextColor() const { return m_crPageText; }
    ColorRef GetPageBackgroundColor() const { return m_crPageBackground; }
    const FontSpec& GetFont(FontSlot slot) const;

private:
    void CreateFonts(const std::string& face);
    void MeasureLines();
    void DrawLinesMeeting(const RenderRect& clip);
    int DrawLine(int x, int y, std::string& line);
    int DrawSegment(int x, int y, std::string& text);
    void ReplaceEntities(std::string& text) const;
    bool SplitAtTag(const std::string& line, std::string& before, std::string& rest) const;
    void ApplyTag(const std::string& line, std::string& tag, std::string& rest);
    void SelectFontSlot(FontSlot slot);
    void SetTextColour(ColorRef colour);

    bool m_bMarkup = false;
    bool m_bBodySeen = false;
    CTextLineList* m_pLines = nullptr;
    SolidBrush m_brBackground;
    ColorRef m_crPageText = 0;
    ColorRef m_crPageBackground;
    IDeviceContext* m_pDC = nullptr;
    int m_nMaxRight = 0;
    int m_nLineHeight = 0;
    FontSpec m_fontNormal;
    FontSpec m_fontH1;
    FontSpec m_fontH2;
    FontSpec m_fontH3;
    FontSpec m_fontH4;
    FontSpec m_fontH5;
    FontSpec m_fontBold;

    // What is in force on the device context, remembered so a paint can resume at any line.
    FontSlot m_currentFont = FontSlot::Normal;
    ColorRef m_crCurrentText = 0;
    CMarkupLineLayout m_layout;
    bool m_bMeasuring = false;
};
