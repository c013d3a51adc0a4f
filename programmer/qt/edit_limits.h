#pragma once

#include <string>

// An edit's text after a change the user made other than by typing (pasting, cutting,
// deleting, dropping), held to the same rules as typing: the inserted part is turned into
// capitals for an upper-case field and cut to what fits within the length limit.
struct LimitedEdit {
    std::string text;
    int caret; // just after the inserted part
};

LimitedEdit LimitUserEdit(const std::string& before, const std::string& after, int max_length,
                          bool upper_case);
