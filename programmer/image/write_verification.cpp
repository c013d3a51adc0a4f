/*
 * Compares the written and read-back images one 16-bit word at a time; the first differing word
 * yields the error text, and agreement on all 128 yields an empty string.
 */
#include "write_verification.h"

#include <cstdio>

namespace image {

namespace {

unsigned word_at(const PagerImage& image, int word) {
    // Byte 2w is the high byte, so word 3 is built from bytes 6 and 7.
    return image[2 * word] << 8 | image[2 * word + 1];
}

} // namespace

std::string verify_error(const PagerImage& written, const PagerImage& read_back) {
    for (int word = 0; word < static_cast<int>(written.size()) / 2; ++word) {
        if (word_at(written, word) == word_at(read_back, word))
            continue;
        char text[64];
        std::snprintf(text, sizeof text, "Verify error at word %d: wrote 0x%04X, read 0x%04X", word,
                      word_at(written, word), word_at(read_back, word));
        return text;
    }
    return {};
}

} // namespace image
