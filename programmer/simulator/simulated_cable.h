#pragma once

#include "microwire_eeprom.h"
#include "monotonic_clock.h"
#include "parallel_port.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace link_sim {

enum class PortRegister { data, status, control };

// One access to a port, as the cable saw it.
struct PortAccessRecord {
    bool write;
    PortRegister reg;
    std::uint8_t value;
    std::chrono::nanoseconds at;
};

// The programming cable on a parallel port, with an EEPROM behind it or with nothing attached.
// Data register bit 0 is chip select, bit 1 DI; control register bit 0 drives the clock
// through the port's inverted strobe output (register value 0 = clock line high); status bit 6
// is DO, and the other status bits read as ones.
class SimulatedCable : public platform::ParallelPort {
public:
    // With a null chip the cable has nothing attached: DO floats high.
    SimulatedCable(platform::MonotonicClock& clock, MicrowireEeprom* chip);

    void WriteData(std::uint8_t value) override { Write(PortRegister::data, value); }
    void WriteControl(std::uint8_t value) override { Write(PortRegister::control, value); }
    std::uint8_t ReadStatus() override;

    // A status line stuck at one value, whatever the chip does.
    void HoldStatus(std::uint8_t value) { held_status_ = value; }
    // The pager comes out of the clip as soon as the chip begins to program `word`: from then
    // on nothing is attached, until it is put back, or until `away` has passed, as a clip
    // that loses contact for a moment.
    void PullPagerAfterWord(int word, std::optional<std::chrono::nanoseconds> away = {}) {
        pull_after_word_ = word;
        away_for_ = away;
    }
    void PutPagerBack();
    // The port fails: after `accesses` more accesses, every access throws platform::PortError.
    void FailAfter(std::size_t accesses) { accesses_before_failure_ = accesses; }

    std::uint8_t Data() const { return data_; }
    std::uint8_t Control() const { return control_; }
    const std::vector<PortAccessRecord>& Accesses() const { return accesses_; }
    // The data register at each rising edge of the clock line, whether selected or not.
    const std::vector<std::uint8_t>& ClockEdges() const { return clock_edges_; }
    // Starts the records afresh, keeping their room so that long runs stop allocating.
    void ClearRecords() {
        accesses_.clear();
        clock_edges_.clear();
    }

private:
    bool ClockLineHigh() const { return (control_ & 0x01) == 0; }
    void Write(PortRegister reg, std::uint8_t value);

    void CountAccess();
    void PullPagerWhenItsWordProgrammed(const std::optional<MicrowireEeprom::WriteCycle>& before,
                                        std::chrono::nanoseconds now);
    void ClipBackOnAt(std::chrono::nanoseconds now);

    platform::MonotonicClock& clock_;
    // The chip behind the clip, and the pager's chip whether in the clip or not.
    MicrowireEeprom* chip_;
    MicrowireEeprom* pager_;
    std::optional<std::uint8_t> held_status_;
    std::optional<int> pull_after_word_;
    std::optional<std::chrono::nanoseconds> away_for_;
    std::optional<std::chrono::nanoseconds> back_at_;
    std::optional<std::size_t> accesses_before_failure_;
    std::uint8_t data_ = 0x00;
    std::uint8_t control_ = 0x01;
    std::vector<PortAccessRecord> accesses_;
    std::vector<std::uint8_t> clock_edges_;
};

} // namespace link_sim
