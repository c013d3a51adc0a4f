// Times read_eeprom and write_eeprom against the simulated cable in real time, with the
// production timer, clock and sleeps, and compares each with the sum of its fixed waits.
// Each transfer runs several times; the median is the figure, the best shows the floor.
#include "eeprom_link.h"
#include "interval_timer.h"
#include "microwire_eeprom.h"
#include "monotonic_clock.h"
#include "parallel_port_pins.h"
#include "port_base.h"
#include "program_end.h"
#include "progress_bar.h"
#include "simulated_cable.h"
#include "sleeper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int runs = 5;
// 34 waits of 100 us for a command; a clock pulse is two; a data bit three. The write ends
// 10 ms (100 waits) after chip select falls on the last word.
constexpr double read_nominal_s = (34 + 2048 * 2 + 1) * 100e-6;
constexpr double write_nominal_s = (34 + 128 * (50 + 34 + 16 * 3) + 100) * 100e-6;

struct Bench {
    platform::SteadyClock clock;
    platform::EmulatedIntervalTimer timer{clock};
    platform::ThreadSleeper sleeper;
    platform::ExitWithMessage program_end;
    link_sim::MicrowireEeprom chip;
    link_sim::SimulatedCable cable{platform::lpt1_base, clock, &chip};
    pager_link::ParallelPortPins pins{cable, platform::lpt1_base};
    pager_link::EepromLink link{pins, timer, sleeper, program_end};
    form::TProgressBar progress;
    pager_link::TransferStep step = [this] {
        progress.StepBy(1);
    };

    template <typename Transfer> double Time(Transfer transfer) {
        if (!link.check_link()) {
            std::puts("the simulated EEPROM did not answer");
            std::exit(1);
        }
        cable.ClearRecords();
        const auto start = clock.Now();
        transfer();
        const auto end = clock.Now();
        link.release_link();
        return Seconds(end - start).count();
    }
};

void report(const char* name, std::vector<double> seconds, double nominal_s) {
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("%-5s nominal %.4f s  best of %d %.4f s (%.4f)  median %.4f s  "
                "measured / nominal %.4f\n",
                name, nominal_s, runs, seconds.front(), seconds.front() / nominal_s, median,
                median / nominal_s);
}

} // namespace

int main() {
    Bench bench;
    bench.progress.SetMax(256);
    bench.link.timer_init();

    pager_link::PagerImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    pager_link::PagerImage read_back{};

    std::vector<double> reads, writes;
    for (int run = 0; run < runs; ++run) {
        writes.push_back(bench.Time([&] { bench.link.write_eeprom(image, bench.step); }));
        reads.push_back(bench.Time([&] { bench.link.read_eeprom(read_back, bench.step); }));
        if (read_back != image) {
            std::puts("the image read back differs from the one written");
            return 1;
        }
    }
    report("read", reads, read_nominal_s);
    report("write", writes, write_nominal_s);
    return 0;
}
