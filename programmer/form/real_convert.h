#pragma once

#include <string>

namespace form {

// Decimal text to an extended real: blanks around it, a sign, the point as decimal separator
// and an exponent are allowed. Anything else, or a value beyond the extended range, raises
// EConvertError ("'1,5' is not a valid floating point value").
long double StrToFloat(const std::string& text);

// Plain decimal notation with at most 15 significant digits; trailing zeros after the point
// and a bare point are dropped (150 MHz is "150", 138.975 MHz is "138.975").
std::string FloatToStr(long double value);

} // namespace form
