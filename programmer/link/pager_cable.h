#pragma once

#include "eeprom_link.h"

namespace pager_link {

// The programming cable as the Write and Read commands use it, one command at a time: the
// command takes the port, checks the link, moves the image, leaves the lines as it wants them
// and gives the port back. A step that fails on the port returns false, and the command ends
// as a link failure.
class PagerCable {
public:
    virtual ~PagerCable() = default;

    // Takes LPT `lpt` (1 or 2) for this command.
    virtual bool claim_port(int lpt) = 0;
    // Gives the port back; the lines stay as the command left them.
    virtual void free_port() = 0;

    // Prepares the lines and probes; true when an EEPROM answered.
    virtual bool check_link() = 0;
    // All 256 bytes from the EEPROM, one step per byte.
    virtual bool read_eeprom(PagerImage& image, const TransferStep& step) = 0;
    // All 128 words, one step per word; the EEPROM is left write-protected and idle, so that
    // it can be read back at once. False also when the EEPROM never finished programming a word.
    virtual bool write_eeprom(const PagerImage& image, const TransferStep& step) = 0;
    // Returns the lines to rest.
    virtual bool release_link() = 0;
};

} // namespace pager_link
