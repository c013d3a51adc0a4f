#pragma once

#include "eeprom_pins.h"
#include "interval_timer.h"
#include "program_end.h"
#include "sleeper.h"

#include <array>
#include <cstdint>
#include <functional>

// The tests' peer of the link, which reaches its bit steps.
struct EepromLinkTestPeer;

namespace pager_link {

using PagerImage = std::array<std::uint8_t, 256>;
// Called once per byte read or word written, so that a progress bar can follow a transfer.
using TransferStep = std::function<void()>;

// Moves the 256-byte pager image between the PC and the pager's configuration EEPROM over the
// programming cable. The EEPROM speaks Microwire in 16-bit words with an 8-bit address field;
// the link drives every line itself through the cable's pins, bit by bit, timing each step by
// busy-waiting on the interval timer.
//
// Order of use: timer_init once at start; for each command check_link, then on true
// read_eeprom or write_eeprom; release_link after a read and after every failed check.
// Nothing here shows a message; a port access that the port refuses throws platform::PortError
// out of the operation under way, and a stopped timer ends the program.
class EepromLink {
public:
    // The bit steps are waits of 100 microseconds; the fixed waits count in such steps.
    static constexpr unsigned step_us = 100;
    // A command: the start bit and ten command bits of three steps each (DI settling, then a
    // clock pulse), then one step with DI 0.
    static constexpr unsigned command_steps = 34;
    // How long the EEPROM is given to program one word before the link asks whether it is done.
    static constexpr unsigned write_cycle_steps = 50;
    // The longest the link waits for a word to program, measured on the interval timer from
    // chip select falling after it; an EEPROM still busy then is taken as a broken link.
    static constexpr unsigned ready_timeout_us = 25000;
    // How long after chip select fell after its last word a write ends, on an EEPROM that
    // reports each word programmed when first asked: the write cycle's wait, the write-disable,
    // and a rest with chip select low for the remaining 1.6 ms. The status read before the
    // write-disable is what confirms the last word; the rest only keeps the write's end where
    // it has always been.
    static constexpr unsigned last_word_to_write_end_steps = 100;
    // The sleeps of check_link: after the clock line goes low, after the release lines go low.
    static constexpr int check_clock_sleep_ms = 200;
    static constexpr int check_lines_sleep_ms = 100;
    // The sleeps of release_link: after chip select and the clock go low, after the release
    // lines go high.
    static constexpr int release_low_sleep_ms = 10;
    static constexpr int release_lines_sleep_ms = 100;

    EepromLink(EepromPins& pins, platform::IntervalTimer& timer, platform::Sleeper& sleeper,
               platform::ProgramEnd& program_end);

    void timer_init();

    // Fills all 256 bytes of the image from the EEPROM, one step per byte.
    void read_eeprom(PagerImage& image, const TransferStep& step);
    // Writes all 128 words of the image to the EEPROM, one step per word, then write-protects
    // it. Each command after a word, the write-disable included, waits until the EEPROM reports
    // the word programmed, so the pager can be read back as soon as the write returns. False,
    // with chip select low and the write broken off, when the EEPROM still reports busy 25 ms
    // after a word began to program.
    bool write_eeprom(const PagerImage& image, const TransferStep& step);

    // Returns the lines to rest: data released (0x0C), clock line idle.
    void release_link();
    // Prepares the lines and probes; true when an EEPROM answered.
    bool check_link();

private:
    // The tests' peer reaches the bit steps below to put them on exact timer readings and to
    // send a command of its own.
    friend struct ::EepromLinkTestPeer;

    std::uint16_t timer_read();
    // Busy-waits n microseconds; ends the program when the timer does not run. Returns the
    // timer reading the wait counts from.
    std::uint16_t delay_us(unsigned n);
    std::uint16_t delay_100us(unsigned n);
    // Busy-waits until n microseconds have passed since the timer read t0.
    void wait_from(std::uint16_t t0, unsigned n);

    void clock_pulse();
    // Start bit and the ten bits of the command word, chip select left high.
    void send_command(std::uint16_t word);
    // Starts a READ of word 0 and tells whether an EEPROM with an 8-bit address field answered.
    bool probe_eeprom();

    // send_command, but only once the EEPROM has programmed the word sent before; false when it
    // still reports busy at the time-out. `deselected` is the timer reading when chip select
    // fell after that word.
    bool send_command_after_programming(std::uint16_t word, std::uint16_t deselected);
    // Chip select high after a programming cycle: DO reports busy (0) or ready (1). Polls it
    // every bit step until it reads ready, while the interval timer shows less than the
    // time-out since `deselected`; a poll counts only when it ended within the time-out, so
    // the limit holds however long the polls take.
    bool programmed_in_time(std::uint16_t deselected);
    // The ten command bits after the start bit, then DI back to 0.
    void send_command_bits(std::uint16_t word);
    // Puts one bit on DI, lets it settle and clocks it into the EEPROM.
    void send_bit(bool one);
    void set_data_in_and_settle(bool one);
    // Chip select low, then a wait; returns the timer reading the wait counts from.
    std::uint16_t deselect_and_wait(unsigned steps);
    [[noreturn]] void timer_stopped();

    EepromPins& pins_;
    platform::IntervalTimer& timer_;
    platform::Sleeper& sleeper_;
    platform::ProgramEnd& program_end_;
};

// Ticks the interval timer counted down from reading t0 to reading t; a reading equal to t0
// counts as one whole period.
unsigned timer_ticks_between(std::uint16_t t0, std::uint16_t t);

} // namespace pager_link
