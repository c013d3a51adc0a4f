/*
 * Checks the frequency helpers: a megahertz string is turned into an unsigned 32-bit hertz offset
 * below the 21.4 MHz intermediate frequency, and a channel quotient is rounded to a whole number.
 */
#include "frequency_arithmetic.h"

#include <gtest/gtest.h>

using namespace image;

namespace {

TEST(FrequencyArithmetic, TheOffsetIsCutAndCanComeOutOneHertzLow) {
    // 150 MHz gives 150000000 − 21400000 = 128600000 exactly, but 138.975 MHz gives 117574999, one
    // below 117575000.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"138.97500", 117574999u},
        {"150.00000", 128600000u},
        {"21.4", 0u},
        {"20", 4294967296u - 1400000u}, // below the intermediate frequency the counter wraps
        {"4316.367296", 0u}};           // 2^32 Hz above it wraps too
    for (auto [text, hz] : cases)
        EXPECT_EQ(offset_hz(frequency_mhz(text)), hz) << text;
}

TEST(FrequencyArithmetic, ChannelsRoundHalvesUpJudgedOnTheFirstDecimal) {
    // 117574999 / 6250 is about 18811.9998, which rounds to 18812; 12.49 stays 12 because only the
    // first decimal, 4, is judged.
    const std::pair<double, long long> cases[] = {{117574999.0 / 6250, 18812},
                                                  {20576.8, 20577},
                                                  {25721.0, 25721},
                                                  {12.5, 13},
                                                  {12.4, 12},
                                                  {12.49, 12},
                                                  {12.59, 13},
                                                  {0.0, 0}};
    for (auto [n, channel] : cases)
        EXPECT_EQ(round_channel(n), channel) << n;
}

} // namespace
