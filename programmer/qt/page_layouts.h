#pragma once

#include "main_page.h"
#include "skin.h"

// The pages of the settings window, each laid out on its tab page.
void LayOutPageOne(TMain_Page& page, Skin& skin, QWidget& sheet);
void LayOutPageTwo(TMain_Page& page, Skin& skin, QWidget& sheet);
void LayOutPageThree(TMain_Page& page, Skin& skin, QWidget& sheet);
void LayOutTestPage(TMain_Page& page, Skin& skin, QWidget& sheet);
