#pragma once

#include "text_line_list.h"

#include <string>
#include <vector>

// A store holding the lines, in order.
inline lectern::lines::CTextLineList StoreOf(const std::vector<std::string>& lines) {
    lectern::lines::CTextLineList store;
    for (const std::string& line : lines)
        store.AddLine(line);
    return store;
}

// Every line of the store in one pass. The pass runs over a copy, so the store's own read
// cursor stays where it was.
inline std::vector<std::string> LinesOf(lectern::lines::CTextLineList store) {
    std::vector<std::string> lines;
    std::string line;
    store.Rewind();
    while (store.NextLine(line))
        lines.push_back(line);
    return lines;
}
