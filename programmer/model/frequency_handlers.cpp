#include "main_page.h"

void TMain_Page::FrequencyExit() {}
void TMain_Page::FrequencyKeyPress(char&) {}
void TMain_Page::Frequency_stepChange() {}
void TMain_Page::FirmwareVerChange() {}
