#pragma once

#include "eeprom_pins.h"
#include "parallel_port.h"

#include <cstdint>

namespace pager_link {

// The programming cable on a PC parallel port: the EEPROM's lines on the port's registers.
// Data register bit 0 is chip select, bit 1 DI, bits 2 and 3 the release lines; control
// register bit 0 is the clock, through the port's inverted strobe output; status register
// bit 6 is DO. Every write sets the whole register, so the data register only ever receives
// 0x03, 0x01, 0x00 and 0x0C, and the control register 0x00 and 0x01.
//
// A register access that the port refuses, or one made while no port is given, throws
// platform::PortError.
class ParallelPortPins : public EepromPins {
public:
    ParallelPortPins() = default;
    explicit ParallelPortPins(platform::ParallelPort& port) : port_(&port) {}

    // The lines move to the given port.
    void use_port(platform::ParallelPort& port) { port_ = &port; }

    void set_data_in(bool one) override;
    void deselect() override;
    void set_clock(bool high) override;
    bool data_out() override;
    void set_release_lines(bool high) override;

private:
    platform::ParallelPort& port();

    platform::ParallelPort* port_ = nullptr;
};

} // namespace pager_link
