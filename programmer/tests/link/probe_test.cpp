#include "link_rig.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace link_sim;

struct ProbeCase {
    std::string name;
    std::function<std::unique_ptr<MicrowireEeprom>()> chip;
    std::optional<std::uint8_t> held_status;
    bool answered;
    std::size_t clocks;
};

class Probe : public testing::TestWithParam<ProbeCase> {};

// The probe clocks the start of a READ of word 0 and expects DO to stay high for eight clocks
// after the first opcode bit and fall on the ninth, when the EEPROM sends its dummy 0 bit.
TEST_P(Probe, AnswersOnlyForAnEepromWithAnEightBitAddressField) {
    LinkRig rig(GetParam().chip());
    if (GetParam().held_status)
        rig.cable.HoldStatus(*GetParam().held_status);

    EXPECT_EQ(rig.link.check_link(), GetParam().answered);
    EXPECT_EQ(rig.cable.ClockEdges().size(), GetParam().clocks);
}

INSTANTIATE_TEST_SUITE_P(
    Cables, Probe,
    testing::Values(ProbeCase{"EepromAnswers", [] { return std::make_unique<MicrowireEeprom>(); },
                              std::nullopt, true, 2 + 9},
                    ProbeCase{"NothingAttached", no_chip, std::nullopt, false, 2 + 11},
                    ProbeCase{"DataOutLowAtOnce", no_chip, std::uint8_t{0x00}, false, 2 + 1},
                    ProbeCase{"SixBitAddressField",
                              [] {
                                  return std::make_unique<MicrowireEeprom>(
                                      MicrowireEeprom::Organisation{.address_bits = 6,
                                                                    .words = 64});
                              },
                              std::nullopt, false, 2 + 7}),
    [](const auto& info) { return info.param.name; });

TEST(Probe, SendsStartBitAndReadOpcodeThenZeros) {
    LinkRig rig;
    ASSERT_TRUE(rig.link.check_link());
    const std::vector<std::uint8_t> expected = {0x03, 0x03, 0x01, 0x01, 0x01, 0x01,
                                                0x01, 0x01, 0x01, 0x01, 0x01};
    EXPECT_EQ(rig.cable.ClockEdges(), expected);
}

} // namespace
