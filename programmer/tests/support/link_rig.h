#pragma once

#include "eeprom_cable.h"
#include "eeprom_link.h"
#include "interval_timer.h"
#include "microwire_eeprom.h"
#include "parallel_port_pins.h"
#include "port_claim.h"
#include "progress_bar.h"
#include "simulated_cable.h"
#include "virtual_time.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// Ports that can always be had: the cable on LPT `cable_lpt`, nothing attached to the other.
// Remembers which one is held.
class RecordingPortClaim : public platform::PortClaim {
public:
    RecordingPortClaim(link_sim::SimulatedCable& cable, int cable_lpt,
                       link_sim::SimulatedCable& other_port)
        : cable_(cable), cable_lpt_(cable_lpt), other_port_(other_port) {}

    platform::ParallelPort* Claim(int lpt) override {
        ++claims;
        held = lpt;
        return lpt == cable_lpt_ ? &cable_ : &other_port_;
    }
    void Release() override { held = 0; }
    std::string FailureReason() const override { return {}; }

    int claims = 0;
    int held = 0;

private:
    link_sim::SimulatedCable& cable_;
    int cable_lpt_;
    link_sim::SimulatedCable& other_port_;
};

// The link's test peer: its bit steps, which its transfers keep to themselves, for the tests
// that time a busy-wait on exact timer readings or send the EEPROM a command of their own.
struct EepromLinkTestPeer {
    static void delay_us(pager_link::EepromLink& link, unsigned n) { link.delay_us(n); }
    static void delay_100us(pager_link::EepromLink& link, unsigned n) { link.delay_100us(n); }
    static void clock_pulse(pager_link::EepromLink& link) { link.clock_pulse(); }
    static void send_command(pager_link::EepromLink& link, std::uint16_t word) {
        link.send_command(word);
    }
};

// The link with the simulated cable on LPT 1, or on `cable_lpt`, all on virtual time; the
// link's lines start on the cable. Without a chip the cable has nothing attached.
struct LinkRig {
    explicit LinkRig(std::unique_ptr<link_sim::MicrowireEeprom> eeprom =
                         std::make_unique<link_sim::MicrowireEeprom>(),
                     int cable_lpt = 1)
        : chip(std::move(eeprom)), cable(clock, chip.get()), claim(cable, cable_lpt, other_port) {
        link.timer_init();
        progress.SetMax(1000);
    }

    link_sim::VirtualClock clock{std::chrono::nanoseconds(250)};
    link_sim::VirtualSleeper sleeper{clock};
    platform::EmulatedIntervalTimer timer{clock};
    std::unique_ptr<link_sim::MicrowireEeprom> chip;
    link_sim::SimulatedCable cable;
    // The LPT the cable is not on.
    link_sim::SimulatedCable other_port{clock, nullptr};
    RecordingProgramEnd program_end;
    pager_link::ParallelPortPins pins{cable};
    pager_link::EepromLink link{pins, timer, sleeper, program_end};
    RecordingPortClaim claim;
    // What the cable reported.
    std::vector<std::string> reports;
    pager_link::EepromCable pager_cable{link, pins, claim, [this](const std::string& text) {
                                            reports.push_back(text);
                                        }};
    form::TProgressBar progress;
    pager_link::TransferStep step = [this] {
        progress.StepBy(1);
    };

    // Sends a WRITE of one word, without a write-enable before it, and gives it 10 ms to
    // program: an EEPROM that is write-protected ignores it.
    void TryWriteWord(int word, std::uint16_t value) {
        EepromLinkTestPeer::send_command(link, static_cast<std::uint16_t>(0x100 + word));
        for (int bit = 15; bit >= 0; --bit) {
            pins.set_data_in(((value >> bit) & 1) != 0);
            EepromLinkTestPeer::delay_100us(link, 1);
            EepromLinkTestPeer::clock_pulse(link);
        }
        pins.deselect();
        EepromLinkTestPeer::delay_100us(link, 100);
    }
};

inline std::unique_ptr<link_sim::MicrowireEeprom> no_chip() {
    return nullptr;
}
