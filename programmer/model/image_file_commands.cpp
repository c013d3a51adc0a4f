#include "main_page.h"

void TMain_Page::Open1Click() {}
void TMain_Page::Save1Click() {}
