/*
 * Turns port register writes into line levels on the EEPROM and status reads into its DO line,
 * logging every access with the time it happened. Each access first spends one from the failure
 * budget, then reads the clock, then puts a pulled pager back if its time away has passed. A write
 * records a rising clock edge before passing chip select, clock and DI to the chip. It then
 * compares the chip's last write cycle before and after the write to decide whether the pager
 * comes out of the clip.
 */
#include "simulated_cable.h"

namespace link_sim {

namespace {

// With nothing driving the status lines, every bit reads as one.
constexpr std::uint8_t floating = 0xFF;
constexpr std::uint8_t data_out_bit = 0x40;

} // namespace

SimulatedCable::SimulatedCable(platform::MonotonicClock& clock, MicrowireEeprom* chip)
    : clock_(clock), chip_(chip), pager_(chip) {}

// Clearing the pending pull as well means the pager is not pulled again by a later write cycle.
void SimulatedCable::PutPagerBack() {
    pull_after_word_.reset();
    back_at_.reset();
    chip_ = pager_;
}

// The return is only noticed when the next access arrives, not at the exact moment.
void SimulatedCable::ClipBackOnAt(std::chrono::nanoseconds now) {
    if (back_at_ && now >= *back_at_)
        PutPagerBack();
}

std::uint8_t SimulatedCable::ReadStatus() {
    CountAccess();
    const auto now = clock_.Now();
    ClipBackOnAt(now);
    std::uint8_t value = floating;
    if (held_status_)
        value = *held_status_;
    else if (chip_ && !chip_->DataOut(now))
        value = static_cast<std::uint8_t>(floating & ~data_out_bit);
    accesses_.push_back({false, PortRegister::status, value, now});
    return value;
}

void SimulatedCable::Write(PortRegister reg, std::uint8_t value) {
    CountAccess();
    const auto now = clock_.Now();
    ClipBackOnAt(now);
    accesses_.push_back({true, reg, value, now});
    // This is sampled before the register changes so that a rising edge can be seen. The clock is
    // inverted: a control value going from 1 to 0 raises the line.
    const bool clock_was_high = ClockLineHigh();
    if (reg == PortRegister::data)
        data_ = value;
    else
        control_ = value;
    // Edges are recorded even with no chip attached.
    if (ClockLineHigh() && !clock_was_high)
        clock_edges_.push_back(data_);
    if (!chip_)
        return;
    // This snapshot lets the pull tell a newly started cycle from an earlier one on the same word.
    const auto before = chip_->LastWriteCycle();
    chip_->SetLines((data_ & 0x01) != 0, ClockLineHigh(), (data_ & 0x02) != 0, now);
    PullPagerWhenItsWordProgrammed(before, now);
}

void SimulatedCable::CountAccess() {
    if (!accesses_before_failure_)
        return;
    // The budget stays at zero, so every later access throws too, before it is logged or reads the
    // clock.
    if (*accesses_before_failure_ == 0)
        throw platform::PortError("simulated parallel port: Input/output error");
    --*accesses_before_failure_;
}

void SimulatedCable::PullPagerWhenItsWordProgrammed(
    const std::optional<MicrowireEeprom::WriteCycle>& before, std::chrono::nanoseconds now) {
    const auto after = chip_->LastWriteCycle();
    if (!pull_after_word_ || !after || after->word != *pull_after_word_)
        return;
    // The same start time means this write did not begin the cycle.
    if (before && before->started == after->started)
        return;
    chip_ = nullptr;
    if (away_for_)
        back_at_ = now + *away_for_;
}

} // namespace link_sim
