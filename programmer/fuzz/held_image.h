#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// Turns any 256 bytes into an image that the settings window holds exactly, so that opening it
// and saving it again gives the same bytes: every setting's field holds one of the values the
// setting can show, and every other byte and bit holds what the build writes there. The input's
// bytes choose among those values.
namespace held_image {

using Bytes = std::vector<std::uint8_t>;

inline std::uint8_t OneOf(std::uint8_t chooser, std::initializer_list<int> values) {
    return static_cast<std::uint8_t>(values.begin()[chooser % values.size()]);
}

// The blank, the digits and the capitals.
inline std::uint8_t PagerCode(std::uint8_t chooser) {
    const int code = chooser % 37;
    return static_cast<std::uint8_t>(code < 10 ? code : code < 36 ? code + 6 : 0x30);
}

inline void Codes(Bytes& image, int at, int n) {
    for (int i = at; i < at + n; ++i)
        image[i] = PagerCode(image[i]);
}

inline std::uint8_t BcdPair(std::uint8_t chooser) {
    return static_cast<std::uint8_t>((chooser >> 4) % 10 << 4 | (chooser & 0x0F) % 10);
}

// Four different addresses in the first range (8 to 2007663), so that no address rule takes
// the focus; the enable nibbles 0 or 1.
inline void Addresses(Bytes& image) {
    for (int row = 0; row < 4; ++row) {
        const int at = 0x08 + 4 * row;
        const int chosen = image[at] << 16 | image[at + 1] << 8 | image[at + 2];
        int address = 8 + 4 * (chosen % 501914) + row;
        std::uint8_t digits[7];
        for (int k = 6; k >= 0; --k, address /= 10)
            digits[k] = static_cast<std::uint8_t>(address % 10);
        for (int k = 0; k < 3; ++k)
            image[at + k] = static_cast<std::uint8_t>(digits[2 * k] << 4 | digits[2 * k + 1]);
        image[at + 3] = static_cast<std::uint8_t>(digits[6] << 4 | (image[at + 3] & 1));
    }
}

// Frequencies on the grid of their step and of the first entry of their step list, with the
// firmware, band and step codes, PLL divider and step reference that go with them.
struct Tuning {
    std::array<std::uint8_t, 4> frequency;
    std::uint8_t firmware;
    std::uint8_t band_and_step; // 0x46 bits 0-2 and 6
    std::array<std::uint8_t, 5> pll;
};

constexpr Tuning tunings[] = {
    {{0x13, 0x89, 0x75, 0x00}, 0, 0x40, {0x00, 0x49, 0x7C, 0x02, 0x00}}, // 6.25 kHz
    {{0x13, 0x89, 0x75, 0x00}, 0, 0x44, {0x00, 0x5B, 0xDB, 0x02, 0x80}}, // 5 kHz
    {{0x17, 0x50, 0x00, 0x00}, 0, 0x41, {0x00, 0x30, 0x00, 0x02, 0x00}}, // 6.25 kHz, band 1
    {{0x45, 0x00, 0x50, 0x00}, 1, 0x02, {0x00, 0x42, 0xFA, 0x01, 0x00}}, // 25 kHz
    {{0x50, 0x00, 0x00, 0x00}, 1, 0x07, {0x00, 0x5D, 0x7A, 0x01, 0x40}}, // 20 kHz, band 3
};

inline void Tune(Bytes& image) {
    const Tuning& tuning = tunings[image[0x38] % std::size(tunings)];
    for (int i = 0; i < 4; ++i)
        image[0x38 + i] = tuning.frequency[i];
    image[0x2B] = tuning.firmware;
    image[0x46] = static_cast<std::uint8_t>((image[0x46] & 0x98) | tuning.band_and_step);
    for (int i = 0; i < 5; ++i)
        image[0x49 + i] = tuning.pll[i];
}

inline void Lists(Bytes& image) {
    image[0x28] =
        static_cast<std::uint8_t>(OneOf(image[0x28] >> 4, {0, 1, 2, 3, 4, 5, 8, 9, 10}) << 4 |
                                  OneOf(image[0x28] & 0x0F, {0, 1, 2, 4, 8, 15}));
    image[0x2C] = static_cast<std::uint8_t>((image[0x2C] >> 4) % 13 << 4 | (image[0x2C] & 3));
    image[0x2D] = OneOf(image[0x2D], {1, 2, 3, 4, 8, 16, 31, 64});
    image[0x2F] = static_cast<std::uint8_t>(OneOf(image[0x2F] >> 4, {0, 1, 2, 3, 4, 7}) << 4 |
                                            OneOf(image[0x2F] & 0x0F, {0, 1, 2, 3, 4, 7}));
    image[0x36] = static_cast<std::uint8_t>(1 + image[0x36] % 6);
    image[0x37] = static_cast<std::uint8_t>(1 + image[0x37] % 15);
    image[0x45] = static_cast<std::uint8_t>(0xC0 | OneOf(image[0x45] >> 4, {1, 2, 3}) << 4 |
                                            (image[0x45] & 0x0C));
    image[0x48] = OneOf(image[0x48], {0xDD, 0xFF, 0xEE});
    image[0x4F] = static_cast<std::uint8_t>(1 + image[0x4F] % 12);
}

// Bits that follow from others: the other chips' bit under chip code 2, the display order
// that a disabled manual order puts back to "Left", the low-battery list's second bit.
inline void Options(Bytes& image) {
    image[0x40] &= 0x7D;
    if ((image[0x46] & 0x10) == 0)
        image[0x40] &= ~0x08;
    image[0x41] &= 0x7F;
    image[0x42] = 0x8E;
    image[0x43] = 0x00;
    image[0x44] &= 0xBC;
    if (image[0x46] & 0x80)
        image[0x47] &= ~0x04;
    image[0x50] &= 0xDE;
    image[0x51] = static_cast<std::uint8_t>((image[0x51] & 0xAF) | (image[0x51] & 0x08) << 1);
}

inline void Hold(Bytes& image) {
    for (int i = 0; i < 8; ++i)
        image[i] %= 10;
    Addresses(image);
    Codes(image, 0x18, 12);
    for (int at : {0x24, 0x25, 0x26, 0x27, 0x29, 0x2A, 0x2E, 0x3E, 0x3F, 0x4E, 0xFC, 0xFD})
        image[at] = 0;
    Lists(image);
    Tune(image);
    image[0x3C] = BcdPair(image[0x3C]);
    image[0x3D] = BcdPair(image[0x3D]);
    Options(image);
    Codes(image, 0x52, 0xFC - 0x52);
}

} // namespace held_image
