#include "parallel_port_pins.h"

namespace pager_link {

namespace {

// Data register values.
constexpr std::uint8_t selected_di_one = 0x03;
constexpr std::uint8_t selected_di_zero = 0x01;
constexpr std::uint8_t all_low = 0x00;
constexpr std::uint8_t released = 0x0C;
// Control register bit 0 drives the clock through the port's inverted strobe output: 0 puts
// the line high for the first half of a pulse, 1 returns it low.
constexpr std::uint8_t clock_high = 0x00;
constexpr std::uint8_t clock_low = 0x01;
// Status register bit 6: DO, not inverted by the port.
constexpr std::uint8_t data_out_bit = 0x40;

} // namespace

void ParallelPortPins::set_data_in(bool one) {
    port().WriteData(one ? selected_di_one : selected_di_zero);
}

void ParallelPortPins::deselect() {
    port().WriteData(all_low);
}

void ParallelPortPins::set_clock(bool high) {
    port().WriteControl(high ? clock_high : clock_low);
}

bool ParallelPortPins::data_out() {
    return (port().ReadStatus() & data_out_bit) != 0;
}

void ParallelPortPins::set_release_lines(bool high) {
    port().WriteData(high ? released : all_low);
}

platform::ParallelPort& ParallelPortPins::port() {
    if (!port_)
        throw platform::PortError("no parallel port is claimed");
    return *port_;
}

} // namespace pager_link
