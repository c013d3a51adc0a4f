#include "main_page.h"

void TMain_Page::WritetoPager1Click() {}
void TMain_Page::ReadFromPager1Click() {}
