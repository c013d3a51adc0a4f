// Text to real, as every number field of the settings window reads it. Text that is no number
// raises the conversion error and nothing else; a real written out as text reads back as the
// same text.
#include "exception.h"
#include "real_convert.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    long double value = 0;
    try {
        value = form::StrToFloat(text);
    } catch (const form::EConvertError&) {
        return 0;
    }
    if (!std::isfinite(value))
        std::abort();
    const std::string written = form::FloatToStr(value);
    std::string rewritten;
    try {
        rewritten = form::FloatToStr(form::StrToFloat(written));
    } catch (const form::EConvertError&) {
        rewritten = "(no number)";
    }
    if (rewritten != written) {
        std::fprintf(stderr, "'%s' written as '%s' reads back as '%s'\n", text.c_str(),
                     written.c_str(), rewritten.c_str());
        std::abort();
    }
    return 0;
}
