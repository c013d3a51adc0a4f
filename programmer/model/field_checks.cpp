#include "main_page.h"

void TMain_Page::sc_address1Change() {}
void TMain_Page::sc_address2Change() {}
void TMain_Page::sc_address3Change() {}
void TMain_Page::sc_address4Change() {}
void TMain_Page::sc_address1Exit() {}
void TMain_Page::sc_address2Exit() {}
void TMain_Page::sc_address3Exit() {}
void TMain_Page::sc_address4Exit() {}
bool TMain_Page::check_address_diff() {
    return false;
}
void TMain_Page::Serial_noExit() {}
void TMain_Page::PasswordExit() {}
void TMain_Page::Special_vib_timeChange() {}
void TMain_Page::MaxCannedmsgChange() {}
void TMain_Page::Num_messageChange() {}
void TMain_Page::sc_address1KeyPress(char&) {}
void TMain_Page::Num_messageKeyPress(char&) {}
