#pragma once

#include "eeprom_cable.h"
#include "eeprom_link.h"
#include "interval_timer.h"
#include "microwire_eeprom.h"
#include "parallel_port_pins.h"
#include "port_base.h"
#include "port_claim.h"
#include "progress_bar.h"
#include "simulated_cable.h"
#include "virtual_time.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace link_sim {

// Stands in for ending the program: remembers why and unwinds the test instead.
class RecordingProgramEnd : public platform::ProgramEnd {
public:
    struct Ended : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    [[noreturn]] void End(const std::string& message) override {
        ++calls;
        this->message = message;
        throw Ended(message);
    }

    int calls = 0;
    std::string message;
};

// A port that can always be had, remembering which one is held.
class RecordingPortClaim : public platform::PortClaim {
public:
    bool Claim(int base) override {
        ++claims;
        held = base;
        return true;
    }
    void Release() override { held = 0; }
    std::string FailureReason() const override { return {}; }

    int claims = 0;
    int held = 0;
};

// The link's bit steps, which its transfers keep to themselves: for the tests that time a
// busy-wait on exact timer readings or send the EEPROM a command of their own.
struct LinkSteps {
    static void delay_us(pager_link::EepromLink& link, unsigned n) { link.delay_us(n); }
    static void delay_100us(pager_link::EepromLink& link, unsigned n) { link.delay_100us(n); }
    static void clock_pulse(pager_link::EepromLink& link) { link.clock_pulse(); }
    static void send_command(pager_link::EepromLink& link, std::uint16_t word) {
        link.send_command(word);
    }
};

// The link on LPT 1 with the simulated cable, all on virtual time. Without a chip the cable
// has nothing attached.
struct LinkRig {
    explicit LinkRig(std::unique_ptr<MicrowireEeprom> eeprom = std::make_unique<MicrowireEeprom>(),
                     int cable_base = platform::lpt1_base)
        : chip(std::move(eeprom)), cable(cable_base, clock, chip.get()) {
        link.timer_init();
        progress.SetMax(1000);
    }

    VirtualClock clock{250ns};
    VirtualSleeper sleeper{clock};
    platform::EmulatedIntervalTimer timer{clock};
    std::unique_ptr<MicrowireEeprom> chip;
    SimulatedCable cable;
    RecordingProgramEnd program_end;
    pager_link::ParallelPortPins pins{cable, platform::lpt1_base};
    pager_link::EepromLink link{pins, timer, sleeper, program_end};
    RecordingPortClaim claim;
    pager_link::EepromCable pager_cable{link, pins, claim};
    form::TProgressBar progress;
    pager_link::TransferStep step = [this] {
        progress.StepBy(1);
    };

    // Sends a WRITE of one word, without a write-enable before it, and gives it 10 ms to
    // program: an EEPROM that is write-protected ignores it.
    void TryWriteWord(int word, std::uint16_t value) {
        LinkSteps::send_command(link, static_cast<std::uint16_t>(0x100 + word));
        for (int bit = 15; bit >= 0; --bit) {
            pins.set_data_in(((value >> bit) & 1) != 0);
            LinkSteps::delay_100us(link, 1);
            LinkSteps::clock_pulse(link);
        }
        pins.deselect();
        LinkSteps::delay_100us(link, 100);
    }
};

inline std::unique_ptr<MicrowireEeprom> no_chip() {
    return nullptr;
}

} // namespace link_sim
