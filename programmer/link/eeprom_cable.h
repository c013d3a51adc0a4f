#pragma once

#include "eeprom_link.h"
#include "pager_cable.h"
#include "parallel_port_pins.h"
#include "port_claim.h"
#include "report.h"

namespace pager_link {

// The pager cable over the EEPROM link and a parallel port that is claimed for each command:
// the link drives the lines on the port claimed last. A port that cannot be claimed, a port
// error on the way, or an EEPROM that never finishes programming a word, ends the step with
// false and reports why.
class EepromCable : public PagerCable {
public:
    EepromCable(EepromLink& link, ParallelPortPins& pins, platform::PortClaim& claim,
                platform::Report report)
        : link_(link), pins_(pins), claim_(claim), report_(std::move(report)) {}

    bool claim_port(int lpt) override;
    void free_port() override;
    bool check_link() override;
    bool read_eeprom(PagerImage& image, const TransferStep& step) override;
    bool write_eeprom(const PagerImage& image, const TransferStep& step) override;
    bool release_link() override;

private:
    EepromLink& link_;
    ParallelPortPins& pins_;
    platform::PortClaim& claim_;
    platform::Report report_;
};

} // namespace pager_link
