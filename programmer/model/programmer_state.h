#pragma once

#include "pager_image.h"

#include <array>
#include <cstdint>
#include <string>

namespace model {

class TMain_Page;
class TState_Form;

// Edition of this build: 0 is the customer edition, which locks the PLL chip choice.
constexpr std::uint8_t customer_build = 0;

// Everything the programmer keeps between commands outside its windows' controls, in one
// object, so that the state of a newly started program is one assignment away.
struct ProgrammerState {
    // The image last built from the window, read from a pager or loaded from a file.
    image::PagerImage pager_image{};
    // The receiver's RE1 and RE3 values per baud rate: 512 bit/s RE1, RE3, 1200 bit/s RE1,
    // RE3, 2400 bit/s RE1, RE3.
    std::array<std::uint8_t, 6> baud_params{3, 9, 31, 31, 31, 31};
    // Which model's texts the caption and version line show: 1 the "Z4V" texts, 0 the "Z4"
    // texts.
    std::uint8_t model_variant = 1;
    // The path chosen last in the Open or Save dialog.
    std::string current_file_path;
    // The operating system's version value. From 5 on, a user program may not touch I/O ports
    // itself and must go through port access; that is always so on Linux. Tests set it.
    unsigned os_version_value = 6;
    // Which Frequency_step list is shown: 1 while it holds the steps for frequencies above
    // 175 MHz, 0 while it holds those for 175 MHz and below.
    int high_band_steps = 0;
    // Added to the item index of Frequency_step to give the step code: 2 for an "R1" list,
    // whose two entries are step codes 2 and 3, and 0 for an "R2" list, which offers all four.
    int step_table_offset = 2;
    // The step code an image carried for which the step list has no entry (an "R1" list
    // offers no code 0 or 1). It stands while the list shows no entry, so such a step
    // survives a parse and the next build.
    int unlisted_step_code = 1;
    // True while PLL_select holds the chip without an entry; it stands while the list shows
    // none.
    bool pll_chip_unlisted = false;
    // The data register address of the port chosen in the LPT menu: 0x378 for LPT 1, 0x278
    // for LPT 2.
    int port_base = 0;
    // The settings window and the progress window while the program runs.
    TMain_Page* Main_Page = nullptr;
    TState_Form* State_Form = nullptr;
};

inline ProgrammerState programmer_state;

// Each member under the name the code knows it by.
inline image::PagerImage& pager_image = programmer_state.pager_image;
inline std::array<std::uint8_t, 6>& baud_params = programmer_state.baud_params;
inline std::uint8_t& model_variant = programmer_state.model_variant;
inline std::string& current_file_path = programmer_state.current_file_path;
inline unsigned& os_version_value = programmer_state.os_version_value;
inline int& high_band_steps = programmer_state.high_band_steps;
inline int& step_table_offset = programmer_state.step_table_offset;
inline int& unlisted_step_code = programmer_state.unlisted_step_code;
inline bool& pll_chip_unlisted = programmer_state.pll_chip_unlisted;
inline int& port_base = programmer_state.port_base;
inline TMain_Page*& Main_Page = programmer_state.Main_Page;
inline TState_Form*& State_Form = programmer_state.State_Form;

// Zeroes bytes 0x00 to 0xFE of pager_image; the last checksum byte is left, every build
// rewrites it.
void clear_image();

} // namespace model
