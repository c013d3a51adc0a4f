#include "link_rig.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace link_sim;
using pager_link::PagerImage;
using namespace std::chrono_literals;

PagerImage varied_image() {
    PagerImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 37 + 11);
    image[0] = 0x80;
    image[255] = 0x01;
    return image;
}

bool di(std::uint8_t data) {
    return (data & 0x02) != 0;
}

TEST(Transfer, WrittenImageReadsBackTheSame) {
    LinkRig rig;
    const PagerImage written = varied_image();

    ASSERT_TRUE(rig.link.check_link());
    rig.link.write_eeprom(written, rig.step);
    ASSERT_TRUE(rig.link.check_link());
    PagerImage read{};
    rig.link.read_eeprom(read, rig.step);
    rig.link.release_link();

    EXPECT_EQ(read, written);
}

TEST(Transfer, EachWordHoldsTwoImageBytesHighByteFirst) {
    LinkRig rig;
    const PagerImage written = varied_image();
    ASSERT_TRUE(rig.link.check_link());
    rig.link.write_eeprom(written, rig.step);

    for (int word = 0; word < 128; ++word)
        ASSERT_EQ(rig.chip->Word(word), (written[2 * word] << 8) | written[2 * word + 1])
            << "word " << word;
}

std::unique_ptr<MicrowireEeprom> chip_taking(std::chrono::nanoseconds write_cycle) {
    return std::make_unique<MicrowireEeprom>(
        MicrowireEeprom::Organisation{.write_cycle = write_cycle});
}

class SlowChip : public testing::TestWithParam<std::chrono::milliseconds> {};

// Each command after a word waits until the chip reports the word programmed, up to 25 ms
// after the word began.
TEST_P(SlowChip, GetsEveryWordAndEndsWriteProtected) {
    LinkRig rig(chip_taking(GetParam()));
    const PagerImage written = varied_image();
    ASSERT_TRUE(rig.link.check_link());
    EXPECT_TRUE(rig.link.write_eeprom(written, rig.step));

    EXPECT_EQ(rig.chip->ReadImage(), written);
    EXPECT_FALSE(rig.chip->WriteEnabled());
    PagerImage read{};
    rig.link.read_eeprom(read, rig.step);
    EXPECT_EQ(read, written);
}

INSTANTIATE_TEST_SUITE_P(WriteCycles, SlowChip, testing::Values(3ms, 6ms, 10ms, 12ms, 24ms),
                         [](const auto& info) {
                             return std::to_string(info.param.count()) + "ms";
                         });

// A chip still busy 25 ms after word 0 began: the status is polled every 100 us until then,
// chip select falls, and nothing more is clocked in.
TEST(Transfer, ChipStillBusyAfterTwentyFiveMillisecondsBreaksTheWriteOff) {
    for (const std::chrono::nanoseconds write_cycle : {26ms, 30ms}) {
        SCOPED_TRACE(testing::Message() << "write cycle " << write_cycle.count() << " ns");
        LinkRig rig(chip_taking(write_cycle));
        ASSERT_TRUE(rig.link.check_link());
        const std::size_t probe_clocks = rig.cable.ClockEdges().size();
        const PagerImage written = varied_image();

        EXPECT_FALSE(rig.link.write_eeprom(written, rig.step));

        EXPECT_EQ(rig.chip->Word(0), (written[0] << 8) | written[1]);
        EXPECT_EQ(rig.chip->Word(1), 0xFFFF);
        // Write enable, then WRITE word 0 with its 16 bits.
        EXPECT_EQ(rig.cable.ClockEdges().size(), probe_clocks + 11 + 11 + 16);
        EXPECT_EQ(rig.cable.Data(), 0x00);
        const auto fell = rig.chip->LastWriteCycle()->started;
        std::vector<std::chrono::nanoseconds> reads;
        for (const PortAccessRecord& access : rig.cable.Accesses())
            if (!access.write && access.at > fell)
                reads.push_back(access.at - fell);
        ASSERT_FALSE(reads.empty());
        EXPECT_GE(reads.front(), 5100us);
        EXPECT_LE(reads.front(), 5200us);
        EXPECT_GE(reads.back(), 25ms);
        EXPECT_LE(reads.back(), 25300us);
        for (std::size_t i = 1; i < reads.size(); ++i) {
            ASSERT_GE(reads[i] - reads[i - 1], 100us) << "status read " << i;
            ASSERT_LE(reads[i] - reads[i - 1], 102us) << "status read " << i;
        }
    }
}

// The cable behind a port whose status reads take `cost` of virtual time each, DO sampled
// halfway, as on a loaded machine where an access to the port may wait for the processor.
class CostlyStatusReads : public platform::ParallelPort {
public:
    CostlyStatusReads(LinkRig& rig, std::chrono::nanoseconds cost) : rig_(rig), cost_(cost) {
        rig_.pins.use_port(*this);
    }

    void WriteData(std::uint8_t value) override { rig_.cable.WriteData(value); }
    void WriteControl(std::uint8_t value) override { rig_.cable.WriteControl(value); }
    std::uint8_t ReadStatus() override {
        rig_.clock.Advance(cost_ / 2);
        const std::uint8_t status = rig_.cable.ReadStatus();
        rig_.clock.Advance(cost_ - cost_ / 2);
        return status;
    }

private:
    LinkRig& rig_;
    std::chrono::nanoseconds cost_;
};

// A write over such a port, with its times counted from the moment the last word that began to
// program did so.
struct CostlyWrite {
    bool written;
    int last_word_begun;
    // When each status read after it sampled DO.
    std::vector<std::chrono::nanoseconds> status_reads;
    std::chrono::nanoseconds returned;
};

CostlyWrite write_with_costly_status_reads(std::chrono::nanoseconds write_cycle,
                                           std::chrono::nanoseconds read_cost) {
    LinkRig rig(chip_taking(write_cycle));
    const CostlyStatusReads port(rig, read_cost);
    EXPECT_TRUE(rig.link.check_link());
    CostlyWrite write{};
    write.written = rig.link.write_eeprom(varied_image(), rig.step);
    const auto began = rig.chip->LastWriteCycle();
    write.last_word_begun = began->word;
    for (const PortAccessRecord& access : rig.cable.Accesses())
        if (!access.write && access.at > began->started)
            write.status_reads.push_back(access.at - began->started);
    write.returned = rig.clock.Peek() - began->started;
    return write;
}

class StatusReadCost : public testing::TestWithParam<std::chrono::microseconds> {};

// The 25 ms are kept on the interval timer, however long each status read takes: a chip still
// busy then breaks the write off at the first poll that ends past the limit, and every poll
// that ended before it was made.
TEST_P(StatusReadCost, ChipStillBusyAtTheLimitFailsTheWriteOnTime) {
    const auto cost = GetParam();
    const auto read_ends = cost - cost / 2;
    const CostlyWrite write = write_with_costly_status_reads(26ms, cost);

    EXPECT_FALSE(write.written);
    EXPECT_EQ(write.last_word_begun, 0);
    ASSERT_GE(write.status_reads.size(), 2u);
    EXPECT_LT(write.status_reads[write.status_reads.size() - 2] + read_ends, 25ms);
    EXPECT_GE(write.status_reads.back() + read_ends, 25ms);
    EXPECT_LE(write.returned, 25ms + cost + 101us);
}

// A chip that turns ready at the last poll that ended before the limit gets its next word; one
// that turns ready just after that poll does not, although the poll past the limit finds it
// ready.
TEST_P(StatusReadCost, ChipReadyAtTheLastPollBeforeTheLimitIsAccepted) {
    const auto cost = GetParam();
    const CostlyWrite busy = write_with_costly_status_reads(1s, cost);
    ASSERT_GE(busy.status_reads.size(), 2u);
    const auto last_poll_in_time = busy.status_reads[busy.status_reads.size() - 2];

    EXPECT_GE(write_with_costly_status_reads(last_poll_in_time, cost).last_word_begun, 1);
    const CostlyWrite late = write_with_costly_status_reads(last_poll_in_time + 1us, cost);
    EXPECT_FALSE(late.written);
    EXPECT_EQ(late.last_word_begun, 0);
}

INSTANTIATE_TEST_SUITE_P(Costs, StatusReadCost, testing::Values(40us, 150us, 1ms, 7ms),
                         [](const auto& info) {
                             return std::to_string(info.param.count()) + "us";
                         });

// The write-disable is a command of its own after the last word has programmed, so the EEPROM
// ends write-protected: a stray WRITE afterwards changes nothing.
TEST(Transfer, WriteLeavesTheEepromWriteProtected) {
    LinkRig rig;
    const PagerImage written = varied_image();
    ASSERT_TRUE(rig.link.check_link());
    rig.link.write_eeprom(written, rig.step);

    EXPECT_FALSE(rig.chip->WriteEnabled());
    const std::uint16_t word_5 = rig.chip->Word(5);
    rig.TryWriteWord(5, static_cast<std::uint16_t>(~word_5));
    EXPECT_EQ(rig.chip->Word(5), word_5);
    EXPECT_EQ(rig.chip->Word(127), (written[254] << 8) | written[255]);

    // The same stray WRITE after a write-enable does reach the chip.
    EepromLinkTestPeer::send_command(rig.link, 0x0C0);
    rig.pins.deselect();
    rig.TryWriteWord(5, static_cast<std::uint16_t>(~word_5));
    EXPECT_EQ(rig.chip->Word(5), static_cast<std::uint16_t>(~word_5));
}

// On a chip that programs each word within the 5 ms wait, the write ends 10 ms after the last
// word began to program: the write-disable and a rest with chip select low fill them.
TEST(Transfer, WriteReturnsTenMillisecondsAfterTheLastWordBeganToProgram) {
    LinkRig rig;
    ASSERT_TRUE(rig.link.check_link());
    rig.link.write_eeprom(varied_image(), rig.step);

    const auto last = rig.chip->LastWriteCycle();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->word, 127);
    EXPECT_GE(rig.clock.Peek() - last->started, 10ms);
    EXPECT_LE(rig.clock.Peek() - last->started, 10300us);
}

TEST(Transfer, ReadRunsThroughAllWordsFromWordZero) {
    LinkRig rig;
    for (int word = 0; word < 128; ++word)
        rig.chip->SetWord(word, static_cast<std::uint16_t>(0x8001 + word * 0x0102));
    ASSERT_TRUE(rig.link.check_link());
    PagerImage read{};
    rig.link.read_eeprom(read, rig.step);

    for (int word = 0; word < 128; ++word) {
        const int expected = 0x8001 + word * 0x0102;
        ASSERT_EQ(read[2 * word], (expected >> 8) & 0xFF) << "word " << word;
        ASSERT_EQ(read[2 * word + 1], expected & 0xFF) << "word " << word;
    }
}

TEST(Transfer, FirstImageBitFollowsTheWriteOfWordZero) {
    LinkRig rig;
    PagerImage image{};
    image[0] = 0x80;
    ASSERT_TRUE(rig.link.check_link());
    const std::size_t probe_clocks = rig.cable.ClockEdges().size();
    rig.link.write_eeprom(image, rig.step);

    const auto& edges = rig.cable.ClockEdges();
    // Write enable (start bit, 00, 11000000), then WRITE word 0 (start bit, 01, 00000000).
    const std::vector<bool> commands = {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0,
                                        1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::size_t first_data = probe_clocks + commands.size();
    ASSERT_GT(edges.size(), first_data + 8);
    for (std::size_t i = 0; i < commands.size(); ++i)
        EXPECT_EQ(di(edges[probe_clocks + i]), commands[i]) << "command clock " << i;
    EXPECT_TRUE(di(edges[first_data]));
    for (std::size_t i = first_data + 1; i < first_data + 8; ++i)
        EXPECT_FALSE(di(edges[i])) << "data clock " << i - first_data;
    for (std::size_t i = probe_clocks; i < first_data + 8; ++i)
        EXPECT_TRUE(edges[i] & 0x01) << "chip select at clock " << i;
}

struct StuckStatusCase {
    std::uint8_t status;
    std::uint8_t byte;
};

class StuckStatus : public testing::TestWithParam<StuckStatusCase> {};

TEST_P(StuckStatus, FillsTheWholeImageWithTheLineLevel) {
    LinkRig rig(no_chip());
    rig.cable.HoldStatus(GetParam().status);
    PagerImage image;
    image.fill(0x5A);

    rig.link.read_eeprom(image, rig.step);

    PagerImage expected;
    expected.fill(GetParam().byte);
    EXPECT_EQ(image, expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, StuckStatus,
                         testing::Values(StuckStatusCase{0xFF, 0xFF}, StuckStatusCase{0x00, 0x00},
                                         StuckStatusCase{0x40, 0xFF}, StuckStatusCase{0xBF, 0x00}));

TEST(Transfer, ReadStepsTheBarOncePerByteAndWriteOncePerWord) {
    LinkRig rig;
    rig.progress.SetStep(10);
    PagerImage image{};
    ASSERT_TRUE(rig.link.check_link());

    rig.link.read_eeprom(image, rig.step);
    EXPECT_EQ(rig.progress.Position(), 256);

    rig.progress.SetPosition(0);
    rig.link.write_eeprom(image, rig.step);
    EXPECT_EQ(rig.progress.Position(), 128);
}

TEST(Transfer, StepsTheBarEvenWhileItIsHidden) {
    LinkRig rig;
    rig.progress.SetVisible(false);
    PagerImage image{};
    rig.link.read_eeprom(image, rig.step);
    EXPECT_EQ(rig.progress.Position(), 256);
}

// Every wait at its nominal length, measured on virtual time: the busy-waits end at the first
// timer reading past their target, so they run a little long, never short.
TEST(Transfer, TakesItsFixedWaits) {
    LinkRig rig;
    PagerImage image = varied_image();
    auto measure = [&rig](auto operation) {
        const auto start = rig.clock.Peek();
        operation();
        return rig.clock.Peek() - start;
    };
    const auto check = measure([&] { rig.link.check_link(); });
    const auto write = measure([&] { rig.link.write_eeprom(image, rig.step); });
    const auto read = measure([&] { rig.link.read_eeprom(image, rig.step); });
    const auto release = measure([&] { rig.link.release_link(); });

    // 300 ms of sleeps, then the probe: start bit, opcode bit, nine loop clocks and two waits.
    EXPECT_GE(check, 300ms + 2600us);
    EXPECT_LE(check, 300ms + 2600us * 103 / 100);
    // EWEN, 128 x (5 ms + WRITE + 16 data bits), 5 ms for the last word, EWDS and the rest of
    // the last word's 10 ms.
    EXPECT_GE(write, 1703000us);
    EXPECT_LE(write, 1703000us * 103 / 100);
    // The command, 2048 clock pulses and the last 100 us.
    EXPECT_GE(read, 413100us);
    EXPECT_LE(read, 413100us * 103 / 100);
    EXPECT_GE(release, 110ms);
    EXPECT_LE(release, 110ms + 10us);
}

} // namespace
