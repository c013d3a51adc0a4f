#pragma once

#include <string>

namespace form {

// Decimal text to integer; anything else raises EConvertError
// ("'12a' is not a valid integer value").
int StrToInt(const std::string& text);
std::string IntToStr(long long value);

} // namespace form
