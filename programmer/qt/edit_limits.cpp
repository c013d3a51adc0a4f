/*
 * Finds the part a change replaced by stripping the longest common prefix and then a common suffix
 * that stops short of it. It limits and upper-cases only what was inserted, then rebuilds the text
 * around the untouched ends.
 */
#include "edit_limits.h"

#include <algorithm>
#include <cctype>

LimitedEdit LimitUserEdit(const std::string& before, const std::string& after, int max_length,
                          bool upper_case) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    // Bounding the suffix by shorter - prefix keeps the ends apart: "aa" becoming "aaa" gives
    // prefix 2, suffix 0, inserted "a".
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;

    std::string inserted = after.substr(prefix, after.size() - prefix - suffix);
    const std::size_t kept = prefix + suffix;
    if (max_length > 0) {
        // With max_length 5 and 4 characters kept, room is 1; with 6 kept, room is 0 and nothing
        // is inserted.
        const std::size_t room =
            static_cast<std::size_t>(max_length) > kept ? max_length - kept : 0;
        if (inserted.size() > room)
            inserted.resize(room);
    }
    if (upper_case)
        std::transform(inserted.begin(), inserted.end(), inserted.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string text =
        before.substr(0, prefix) + inserted + before.substr(before.size() - suffix);
    return {text, static_cast<int>(prefix + inserted.size())};
}
