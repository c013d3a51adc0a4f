#include "eeprom_link.h"

#include <cstdlib>

namespace pager_link {

namespace {

constexpr std::uint16_t read_from_word_0 = 0x200;
constexpr std::uint16_t write_enable = 0x0C0;
constexpr std::uint16_t write_word_0 = 0x100;
constexpr std::uint16_t write_disable = 0x00F;
constexpr int command_bits = 10;
constexpr int eeprom_words = 128;

constexpr std::array<std::uint16_t, 10> bit_mask = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512};

constexpr double ticks_per_microsecond = 1.1932;
constexpr unsigned timer_period = 65536;

} // namespace

unsigned timer_ticks_between(std::uint16_t t0, std::uint16_t t) {
    return t < t0 ? unsigned{t0} - t : timer_period - t + t0;
}

EepromLink::EepromLink(EepromPins& pins, platform::IntervalTimer& timer, platform::Sleeper& sleeper,
                       platform::ProgramEnd& program_end)
    : pins_(pins), timer_(timer), sleeper_(sleeper), program_end_(program_end) {}

void EepromLink::timer_init() {
    timer_.Start();
}

std::uint16_t EepromLink::timer_read() {
    return timer_.Read();
}

std::uint16_t EepromLink::delay_us(unsigned n) {
    const std::uint16_t t0 = timer_read();
    wait_from(t0, n);
    return t0;
}

void EepromLink::wait_from(std::uint16_t t0, unsigned n) {
    if (timer_read() == t0)
        timer_stopped();
    const double wanted = static_cast<double>(n) * ticks_per_microsecond;
    // Spin: the EEPROM's bit steps are too short for the operating system's sleeps.
    while (static_cast<double>(timer_ticks_between(t0, timer_read())) < wanted)
        continue;
}

std::uint16_t EepromLink::delay_100us(unsigned n) {
    return delay_us(step_us * n);
}

void EepromLink::clock_pulse() {
    pins_.set_clock(true);
    delay_100us(1);
    pins_.set_clock(false);
    delay_100us(1);
}

void EepromLink::send_command(std::uint16_t word) {
    // The start bit; chip select rises with it.
    send_bit(true);
    send_command_bits(word);
}

bool EepromLink::send_command_after_programming(std::uint16_t word, std::uint16_t deselected) {
    // Chip select rises with the start bit's DI; the EEPROM shows its status until the start
    // bit is clocked in.
    set_data_in_and_settle(true);
    if (!programmed_in_time(deselected)) {
        pins_.deselect();
        return false;
    }
    clock_pulse();
    send_command_bits(word);
    return true;
}

bool EepromLink::programmed_in_time(std::uint16_t deselected) {
    const double timeout_ticks = ready_timeout_us * ticks_per_microsecond;
    // Ticks since chip select fell, added up reading by reading, so that no poll, however
    // slow, can hide a whole period of the timer.
    unsigned elapsed = 0;
    std::uint16_t last = deselected;
    for (;;) {
        const bool ready = pins_.data_out();
        const std::uint16_t now = timer_read();
        elapsed += timer_ticks_between(last, now);
        last = now;
        if (static_cast<double>(elapsed) >= timeout_ticks)
            return false;
        if (ready)
            return true;
        wait_from(now, step_us);
    }
}

void EepromLink::send_command_bits(std::uint16_t word) {
    for (int bit = command_bits - 1; bit >= 0; --bit)
        send_bit((word & bit_mask[bit]) != 0);
    set_data_in_and_settle(false);
}

bool EepromLink::probe_eeprom() {
    // Start bit and the first opcode bit of a READ.
    set_data_in_and_settle(true);
    clock_pulse();
    clock_pulse();
    set_data_in_and_settle(false);
    // The second opcode bit and eight address bits, all 0; an EEPROM with an 8-bit address
    // field answers with its dummy 0 bit right after the last of them.
    int countdown = 8;
    while (countdown > -3) {
        clock_pulse();
        if (!pins_.data_out())
            break;
        --countdown;
    }
    delay_100us(1);
    // The READ is abandoned.
    deselect_and_wait(1);
    return countdown == 0;
}

void EepromLink::read_eeprom(PagerImage& image, const TransferStep& step) {
    // One continuous sequential READ from word 0; the dummy 0 bit is never clocked in.
    send_command(read_from_word_0);
    for (std::uint8_t& byte : image) {
        step();
        std::uint8_t value = 0;
        for (int bit = 7; bit >= 0; --bit) {
            clock_pulse();
            if (pins_.data_out())
                value |= static_cast<std::uint8_t>(bit_mask[bit]);
        }
        byte = value;
    }
    deselect_and_wait(1);
}

bool EepromLink::write_eeprom(const PagerImage& image, const TransferStep& step) {
    send_command(write_enable);
    for (int word = 0; word < eeprom_words; ++word) {
        step();
        // Chip select low ends the command before and starts programming the word sent last.
        const std::uint16_t deselected = deselect_and_wait(write_cycle_steps);
        const auto write_word = static_cast<std::uint16_t>(write_word_0 + word);
        // Only a word programmed before it makes the EEPROM report its status.
        if (word == 0)
            send_command(write_word);
        else if (!send_command_after_programming(write_word, deselected))
            return false;
        for (const std::uint8_t byte : {image[2 * word], image[2 * word + 1]})
            for (int bit = 7; bit >= 0; --bit)
                send_bit((byte & bit_mask[bit]) != 0);
    }
    // The last word programs like the others before the write-disable, a command of its own.
    const std::uint16_t deselected = deselect_and_wait(write_cycle_steps);
    if (!send_command_after_programming(write_disable, deselected))
        return false;
    deselect_and_wait(last_word_to_write_end_steps - write_cycle_steps - command_steps);
    return true;
}

void EepromLink::release_link() {
    pins_.deselect();
    pins_.set_clock(false);
    sleeper_.SleepMs(release_low_sleep_ms);
    pins_.set_release_lines(true);
    sleeper_.SleepMs(release_lines_sleep_ms);
}

bool EepromLink::check_link() {
    pins_.set_clock(false);
    sleeper_.SleepMs(check_clock_sleep_ms);
    pins_.set_release_lines(false);
    sleeper_.SleepMs(check_lines_sleep_ms);
    return probe_eeprom();
}

void EepromLink::send_bit(bool one) {
    set_data_in_and_settle(one);
    clock_pulse();
}

void EepromLink::set_data_in_and_settle(bool one) {
    pins_.set_data_in(one);
    delay_100us(1);
}

std::uint16_t EepromLink::deselect_and_wait(unsigned steps) {
    pins_.deselect();
    return delay_100us(steps);
}

void EepromLink::timer_stopped() {
    program_end_.End("The interval timer has stopped, so the link to the pager cannot be timed. "
                     "The transfer was broken off and the pager may hold a half-written image.");
    // End does not return; were it ever to, the transfer must still not go on.
    std::abort();
}

} // namespace pager_link
