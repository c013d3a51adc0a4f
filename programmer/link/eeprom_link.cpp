#include "eeprom_link.h"

#include "port_base.h"

#include <cstdlib>

namespace pager_link {

namespace {

// Data register: bit 0 chip select, bit 1 DI, bits 2 and 3 the release lines.
constexpr std::uint8_t select_di_one = 0x03;
constexpr std::uint8_t select_di_zero = 0x01;
constexpr std::uint8_t all_low = 0x00;
constexpr std::uint8_t released = 0x0C;
// Control register bit 0 drives the clock through the port's inverted strobe output: 0 puts
// the line high for the first half of a pulse, 1 returns it low.
constexpr std::uint8_t clock_high = 0x00;
constexpr std::uint8_t clock_idle = 0x01;
// Status register bit 6: DO of the EEPROM.
constexpr std::uint8_t data_out_bit = 0x40;

constexpr std::uint16_t read_from_word_0 = 0x200;
constexpr std::uint16_t write_enable = 0x0C0;
constexpr std::uint16_t write_word_0 = 0x100;
constexpr std::uint16_t write_disable = 0x00F;
constexpr int command_bits = 10;
constexpr int eeprom_words = 128;

constexpr std::array<std::uint16_t, 10> bit_mask = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512};

constexpr double ticks_per_microsecond = 1.1932;
constexpr unsigned timer_period = 65536;

// How long the EEPROM may take to program one word before the next command.
constexpr unsigned write_cycle_steps = 50;
// A command: the start bit and ten command bits of three steps each, then one step with DI 0.
constexpr unsigned command_steps = 34;
// The slowest EEPROMs of this size take 10 ms to program a word: a write ends that long after
// chip select fell after its last word, so that the pager can be read back at once.
constexpr unsigned last_write_cycle_steps = 100;

int data_port() {
    return port_base;
}
int status_port() {
    return port_base + 1;
}
int control_port() {
    return port_base + 2;
}

} // namespace

unsigned timer_ticks_between(std::uint16_t t0, std::uint16_t t) {
    return t < t0 ? unsigned{t0} - t : timer_period - t + t0;
}

EepromLink::EepromLink(platform::PortIo& ports, platform::IntervalTimer& timer,
                       platform::Sleeper& sleeper, platform::ProgramEnd& program_end)
    : ports_(ports), timer_(timer), sleeper_(sleeper), program_end_(program_end) {}

std::uint8_t EepromLink::port_in(int port) {
    return ports_.In(port);
}

void EepromLink::port_out(int port, std::uint8_t value) {
    ports_.Out(port, value);
}

void EepromLink::timer_init() {
    timer_.Start();
}

std::uint16_t EepromLink::timer_read() {
    return timer_.Read();
}

void EepromLink::delay_us(unsigned n) {
    const std::uint16_t t0 = timer_read();
    if (timer_read() == t0)
        timer_stopped();
    const double wanted = static_cast<double>(n) * ticks_per_microsecond;
    // Spin: the EEPROM's bit steps are too short for the operating system's sleeps.
    while (static_cast<double>(timer_ticks_between(t0, timer_read())) < wanted)
        continue;
}

void EepromLink::delay_100us(unsigned n) {
    delay_us(100 * n);
}

void EepromLink::clock_pulse() {
    set_control(clock_high);
    delay_100us(1);
    set_control(clock_idle);
    delay_100us(1);
}

void EepromLink::send_command(std::uint16_t word) {
    send_bit(true);
    for (int bit = command_bits - 1; bit >= 0; --bit)
        send_bit((word & bit_mask[bit]) != 0);
    set_data(select_di_zero);
    delay_100us(1);
}

bool EepromLink::probe_eeprom() {
    // Start bit and the first opcode bit of a READ.
    set_data(select_di_one);
    delay_100us(1);
    clock_pulse();
    clock_pulse();
    set_data(select_di_zero);
    delay_100us(1);
    // The second opcode bit and eight address bits, all 0; an EEPROM with an 8-bit address
    // field answers with its dummy 0 bit right after the last of them.
    int countdown = 8;
    while (countdown > -3) {
        clock_pulse();
        if (!data_out_high())
            break;
        --countdown;
    }
    delay_100us(1);
    set_data(all_low);
    delay_100us(1);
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
            if (data_out_high())
                value |= static_cast<std::uint8_t>(bit_mask[bit]);
        }
        byte = value;
    }
    set_data(all_low);
    delay_100us(1);
}

void EepromLink::write_eeprom(const PagerImage& image, const TransferStep& step) {
    send_command(write_enable);
    for (int word = 0; word < eeprom_words; ++word) {
        step();
        // Chip select low ends the command before and starts programming the word sent last.
        set_data(all_low);
        delay_100us(write_cycle_steps);
        send_command(static_cast<std::uint16_t>(write_word_0 + word));
        for (const std::uint8_t byte : {image[2 * word], image[2 * word + 1]})
            for (int bit = 7; bit >= 0; --bit)
                send_bit((byte & bit_mask[bit]) != 0);
    }
    // The last word programs like the others before the write-disable, a command of its own.
    set_data(all_low);
    delay_100us(write_cycle_steps);
    send_command(write_disable);
    set_data(all_low);
    delay_100us(last_write_cycle_steps - write_cycle_steps - command_steps);
}

void EepromLink::release_link() {
    set_data(all_low);
    set_control(clock_idle);
    sleeper_.SleepMs(10);
    set_data(released);
    sleeper_.SleepMs(100);
}

bool EepromLink::check_link() {
    set_control(clock_idle);
    sleeper_.SleepMs(200);
    set_data(all_low);
    sleeper_.SleepMs(100);
    return probe_eeprom();
}

void EepromLink::set_data(std::uint8_t value) {
    port_out(data_port(), value);
}

void EepromLink::set_control(std::uint8_t value) {
    port_out(control_port(), value);
}

bool EepromLink::data_out_high() {
    return (port_in(status_port()) & data_out_bit) != 0;
}

void EepromLink::send_bit(bool one) {
    set_data(one ? select_di_one : select_di_zero);
    delay_100us(1);
    clock_pulse();
}

void EepromLink::timer_stopped() {
    program_end_.End("The interval timer has stopped, so the link to the pager cannot be timed. "
                     "The transfer was broken off and the pager may hold a half-written image.");
    // End does not return; were it ever to, the transfer must still not go on.
    std::abort();
}

} // namespace pager_link
