#pragma once

#include <string>

// Option keywords and font names are compared in any letter case; only ASCII letters change.
std::string ToUpperAscii(std::string text);
