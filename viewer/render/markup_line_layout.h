#pragma once

#include "colour.h"

#include <cstdint>
#include <vector>

// The renderer's seven fonts, in the order the renderer holds them.
enum class FontSlot : std::uint8_t { Normal, H1, H2, H3, H4, H5, Bold };

// Where a line of the document lies and the drawing state in force when it starts, so that a
// repaint can begin at any line without walking the lines above it.
struct LineStart {
    int top = 0;
    int height = 0;
    FontSlot font = FontSlot::Normal;
    bool bodySeen = false;
    ColorRef textColour = 0;
};

// The measured lines of one prepared document: filled by one measuring pass, read by every
// paint until the next document is prepared.
class CMarkupLineLayout {
public:
    void Clear();
    void Add(const LineStart& line) { lines_.push_back(line); }
    void Finish(int totalHeight, int maxRight);

    bool IsMeasured() const { return measured_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    const LineStart& Line(int index) const { return lines_[index]; }
    int TotalHeight() const { return totalHeight_; }
    int MaxRight() const { return maxRight_; }

    // Index of the first line whose bottom lies below y (Count() when there is none).
    int FirstLineEndingBelow(int y) const;

private:
    std::vector<LineStart> lines_;
    int totalHeight_ = 0;
    int maxRight_ = 0;
    bool measured_ = false;
};
