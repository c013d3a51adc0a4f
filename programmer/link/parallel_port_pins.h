#pragma once

#include "eeprom_pins.h"
#include "port_io.h"

#include <cstdint>

namespace pager_link {

// The programming cable on a PC parallel port: the EEPROM's lines on the port's registers.
// Data register bit 0 is chip select, bit 1 DI, bits 2 and 3 the release lines; control
// register bit 0 is the clock, through the port's inverted strobe output; status register
// bit 6 is DO. Every write sets the whole register, so the data register only ever receives
// 0x03, 0x01, 0x00 and 0x0C, and the control register 0x00 and 0x01.
//
// A register access that the port refuses throws platform::PortError.
class ParallelPortPins : public EepromPins {
public:
    // The lines on the port whose data register is at `base`.
    ParallelPortPins(platform::PortIo& ports, int base) : ports_(ports), base_(base) {}

    // The lines move to the port whose data register is at `base`.
    void use_port(int base) { base_ = base; }

    void set_data_in(bool one) override;
    void deselect() override;
    void set_clock(bool high) override;
    bool data_out() override;
    void set_release_lines(bool high) override;

private:
    std::uint8_t port_in(int port);
    void port_out(int port, std::uint8_t value);

    int data_port() const { return base_; }
    int status_port() const { return base_ + 1; }
    int control_port() const { return base_ + 2; }

    platform::PortIo& ports_;
    int base_;
};

} // namespace pager_link
