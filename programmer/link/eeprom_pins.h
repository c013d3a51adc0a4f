#pragma once

namespace pager_link {

// The lines of the pager's Microwire EEPROM as the link drives them: chip select, the serial
// clock, DI (data to the EEPROM) and DO (data from it), and the cable's release lines. The
// cable decides how each line reaches the pager; every call that sets a line is one step on
// the wire.
//
// Chip select and DI change in one step: DI carries bits only while the EEPROM is selected, so
// a command's start bit raises chip select with it, and chip select falls with DI low.
class EepromPins {
public:
    virtual ~EepromPins() = default;

    // DI at the given level, with chip select high.
    virtual void set_data_in(bool one) = 0;
    // Chip select low, DI low with it: the command under way ends.
    virtual void deselect() = 0;
    // The serial clock line: high for the first half of a pulse, low at rest.
    virtual void set_clock(bool high) = 0;
    // DO of the EEPROM.
    virtual bool data_out() = 0;

    // High at rest; low while the link uses the pager, with chip select and DI low.
    virtual void set_release_lines(bool high) = 0;
};

} // namespace pager_link
