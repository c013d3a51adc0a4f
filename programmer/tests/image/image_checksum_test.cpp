/*
 * Checks that the stored checksum is the 16-bit sum of bytes 0x00 to 0xFD, written high byte first
 * into 0xFE and 0xFF, and that the match test compares against it.
 */
#include "image_checksum.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace image;

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ImageChecksum, SumsBytesUpTo0xFDHighByteFirst) {
    struct Row {
        const char* what;
        std::function<void(PagerImage&)> fill;
        Bytes stored;
    };
    // All 0xFF gives 254 × 255 = 64770 = 0xFD02, and the sum-300 row gives 0xFF + 45 = 0x012C.
    const Row rows[] = {{"all zero", [](PagerImage& i) { i.fill(0); }, {0x00, 0x00}},
                        {"all 0xFF", [](PagerImage& i) { i.fill(0xFF); }, {0xFD, 0x02}},
                        {"sum 300",
                         [](PagerImage& i) {
                             i.fill(0);
                             i[0x00] = 0xFF;
                             i[0xFD] = 45;
                         },
                         {0x01, 0x2C}}};
    for (const Row& row : rows) {
        PagerImage image;
        row.fill(image);
        image[0xFE] = 0x5A; // the checksum bytes are not summed
        image[0xFF] = 0xA5;
        // The preset 0x5A 0xA5 differs from every row's sum, so each check fails before the store.
        EXPECT_FALSE(image_checksum_matches(image)) << row.what;
        store_image_checksum(image);
        EXPECT_EQ((Bytes{image[0xFE], image[0xFF]}), row.stored) << row.what;
        EXPECT_TRUE(image_checksum_matches(image)) << row.what;
    }
}

} // namespace
