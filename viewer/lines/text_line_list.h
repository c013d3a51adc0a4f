#pragma once

#include <climits>
#include <string>
#include <vector>

// The document's lines in file order, with one read cursor for the renderer's passes.
// Lines are raw bytes of the file (code page 1252), without their line ends.
class CTextLineList {
public:
    enum class AddResult { Stored, StoreFull, OutOfMemory };

    // The count is an int, so the store never holds more than INT_MAX lines; a smaller
    // limit lets the full store be shown without two billion lines.
    explicit CTextLineList(int maxCount = INT_MAX) : maxCount_(maxCount) {}

    void Clear();
    // Appends the line unless the store is full or memory runs out; the caller reports why.
    AddResult AddLine(std::string line);

    bool GetFirst(std::string& out);
    bool GetNext(std::string& out);

    // A pass over the store: Rewind once, then NextLine until it returns false.
    void Rewind() { rewound_ = true; }
    bool NextLine(std::string& out);

    int GetCount() const { return static_cast<int>(lines_.size()); }
    int GetMaxCount() const { return maxCount_; }

private:
    std::vector<std::string> lines_;
    static constexpr std::size_t kAfterLast = static_cast<std::size_t>(-1);
    std::size_t cursor_ = kAfterLast;
    bool rewound_ = true;
    int maxCount_;
};
