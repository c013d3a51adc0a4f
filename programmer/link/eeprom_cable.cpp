#include "eeprom_cable.h"

#include <iostream>

namespace pager_link {

namespace {

// Runs one link step; a refused register access ends it as a failed step.
template <class Step> bool PortSafe(Step step) {
    try {
        return step();
    } catch (const platform::PortError& error) {
        std::cerr << "z4_prog: the parallel port failed: " << error.what() << '\n';
        return false;
    }
}

} // namespace

bool EepromCable::claim_port(int base) {
    if (claim_.Claim(base)) {
        pins_.use_port(base);
        return true;
    }
    std::cerr << "z4_prog: cannot claim the parallel port: " << claim_.FailureReason() << '\n';
    return false;
}

void EepromCable::free_port() {
    claim_.Release();
}

bool EepromCable::check_link() {
    return PortSafe([&] { return link_.check_link(); });
}

bool EepromCable::read_eeprom(PagerImage& image, const TransferStep& step) {
    return PortSafe([&] {
        link_.read_eeprom(image, step);
        return true;
    });
}

bool EepromCable::write_eeprom(const PagerImage& image, const TransferStep& step) {
    return PortSafe([&] {
        if (link_.write_eeprom(image, step))
            return true;
        std::cerr << "z4_prog: the EEPROM was still busy programming a word 25 ms after it "
                     "began\n";
        return false;
    });
}

bool EepromCable::release_link() {
    return PortSafe([&] {
        link_.release_link();
        return true;
    });
}

} // namespace pager_link
