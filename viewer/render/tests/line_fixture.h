/*
 * Builds a CTextLineList that holds the given strings as its lines, in order.
 */
#pragma once

#include "text_line_list.h"

#include <string>
#include <vector>

inline CTextLineList MakeLines(const std::vector<std::string>& lines) {
    CTextLineList list;
    for (const std::string& line : lines)
        list.AddLine(line);
    return list;
}
