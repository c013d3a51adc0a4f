/*
 * Adapts the EEPROM link to the cable interface the commands use. Each operation runs inside
 * PortSafe, so a PortError thrown by a register access becomes a report and a false return instead
 * of escaping the command. claim_port has to come first, because it points the pins at the claimed
 * port; without it the pins throw PortError, and the same wrapper reports that.
 */
#include "eeprom_cable.h"

#include <string>

namespace pager_link {

namespace {

// Runs one link step; a refused register access ends it as a failed step.
template <class Step> bool PortSafe(const platform::Report& report, Step step) {
    try {
        return step();
    } catch (const platform::PortError& error) {
        report(std::string("the parallel port failed: ") + error.what());
        return false;
    }
}

} // namespace

bool EepromCable::claim_port(int lpt) {
    if (platform::ParallelPort* port = claim_.Claim(lpt)) {
        pins_.use_port(*port);
        return true;
    }
    report_("cannot claim the parallel port: " + claim_.FailureReason());
    return false;
}

void EepromCable::free_port() {
    claim_.Release();
}

bool EepromCable::check_link() {
    return PortSafe(report_, [&] { return link_.check_link(); });
}

bool EepromCable::read_eeprom(PagerImage& image, const TransferStep& step) {
    return PortSafe(report_, [&] {
        // The link's read has no result, so reaching its end counts as success.
        link_.read_eeprom(image, step);
        return true;
    });
}

bool EepromCable::write_eeprom(const PagerImage& image, const TransferStep& step) {
    return PortSafe(report_, [&] {
        if (link_.write_eeprom(image, step))
            return true;
        // The link's time-out is in microseconds, so 25000 appears as 25 ms in the report.
        constexpr unsigned timeout_ms = EepromLink::ready_timeout_us / 1000;
        report_("the EEPROM was still busy programming a word " + std::to_string(timeout_ms) +
                " ms after it began");
        return false;
    });
}

bool EepromCable::release_link() {
    return PortSafe(report_, [&] {
        link_.release_link();
        return true;
    });
}

} // namespace pager_link
