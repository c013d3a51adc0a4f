// Times the link's read and write, and the Write and Read commands of the settings window,
// against the simulated pager in real time, with the production timer, clock, sleeps and ppdev
// ports, and compares each with the sum of its fixed waits. Each runs several times; the
// median is the figure, the best shows the floor. Every wait of 100 us lasts at least 121
// timer ticks (120 for its target, one for its first reading), so runs of such waits cannot
// come closer than 1.014; what the machine's stalls add is printed before and after.
#include "build_image.h"
#include "machine_stalls.h"
#include "main_page.h"
#include "nominal_time.h"
#include "programmer_state.h"
#include "silent_ui.h"
#include "simulated_pager.h"
#include "state_form.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using model::Main_Page;
using model::pager_image;
using model::State_Form;
using model::TMain_Page;
using model::TState_Form;
using Seconds = std::chrono::duration<double>;

constexpr int runs = 5;
constexpr std::chrono::seconds stall_probe{1};

[[noreturn]] void fail(const std::string& why) {
    std::printf("%s\n", why.c_str());
    std::exit(1);
}

template <typename Work> double time_s(platform::MonotonicClock& clock, Work work) {
    const auto start = clock.Now();
    work();
    return Seconds(clock.Now() - start).count();
}

void report(const char* name, std::vector<double> seconds, double nominal_s) {
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("%-13s nominal %.4f s  best of %d %.4f s (%.4f)  median %.4f s  "
                "measured / nominal %.4f\n",
                name, nominal_s, runs, seconds.front(), seconds.front() / nominal_s, median,
                median / nominal_s);
}

std::size_t count_lines(const TMain_Page& page, const std::string& line) {
    const auto& lines = page.Memo1.Lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

void report_stalls(const char* when) {
    std::printf("stalls %-6s %.2f %% of a spinning thread's time\n", when,
                100 * stalled_share(stall_probe));
}

// read_eeprom and write_eeprom alone, each after a link check, on the port held throughout.
void time_transfers(SimulatedPager& pager) {
    pager_link::PagerImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    pager_link::PagerImage read_back{};
    const pager_link::TransferStep step = [] {
    };
    const auto timed = [&pager](auto transfer) {
        if (!pager.link.check_link())
            fail("the simulated EEPROM did not answer");
        pager.cable.ClearRecords();
        const double seconds = time_s(pager.clock, transfer);
        pager.link.release_link();
        return seconds;
    };

    if (!pager.pager_cable.claim_port(1))
        fail("the simulated port could not be claimed");
    std::vector<double> reads, writes;
    for (int run = 0; run < runs; ++run) {
        writes.push_back(timed([&] { pager.link.write_eeprom(image, step); }));
        reads.push_back(timed([&] { pager.link.read_eeprom(read_back, step); }));
        if (read_back != image)
            fail("the image read back differs from the one written");
    }
    pager.pager_cable.free_port();
    report("read", reads, nominal::read_s);
    report("write", writes, nominal::write_s);
}

// The menu commands, each as the user starts it, from the click to the end of the command.
void time_commands(SimulatedPager& pager, TMain_Page& page, const SilentUi& ui) {
    const std::string written = "Write eeprom OK!";
    const std::string read = "Read from eeprom OK!";
    const auto timed_click = [&](form::TMenuItem& command, const std::string& success) {
        const std::size_t before = count_lines(page, success);
        pager.cable.ClearRecords();
        const double seconds = time_s(pager.clock, [&command] { command.UserClick(); });
        if (count_lines(page, success) != before + 1 || pager.chip.ReadImage() != pager_image)
            fail("the command failed: " + ui.last_text);
        return seconds;
    };

    // The pager holds an image with the right checksum, so each read is read once.
    build_image(page);
    pager.chip.LoadImage(pager_image);
    std::vector<double> writes, reads;
    for (int run = 0; run < runs; ++run) {
        writes.push_back(timed_click(page.WritetoPager1, written));
        reads.push_back(timed_click(page.ReadFromPager1, read));
    }
    report("Write command", writes, nominal::write_command_s);
    report("Read command", reads, nominal::read_command_s);
}

} // namespace

int main() {
    SilentUi ui;
    SimulatedPager pager;
    TState_Form state_form;
    State_Form = &state_form;
    TMain_Page page(
        pager.wiring.port_access(), [&pager] { pager.link.timer_init(); }, pager.pager_cable,
        SimulatedPager::Report);
    Main_Page = &page;
    if (!page.WritetoPager1.Enabled())
        fail("the settings window found no parallel port: " + ui.last_text);

    report_stalls("before");
    time_transfers(pager);
    time_commands(pager, page, ui);
    report_stalls("after");
    return 0;
}
