#pragma once

#include <string>
#include <vector>

// The document's lines in file order, with one read cursor for the renderer's passes.
// Lines are raw bytes of the file (code page 1252), without their line ends.
class CTextLineList {
public:
    void Clear();
    void AddLine(std::string line);

    bool GetFirst(std::string& out);
    bool GetNext(std::string& out);

    // A pass over the store: Rewind once, then NextLine until it returns false.
    void Rewind() { rewound_ = true; }
    bool NextLine(std::string& out);

    int GetCount() const { return static_cast<int>(lines_.size()); }

private:
    std::vector<std::string> lines_;
    std::size_t cursor_ = 0;
    bool rewound_ = true;
};
