#pragma once

#include "main_page.h"
#include "skin.h"

namespace qt_skin {

// The pages of the settings window, each laid out on its tab page.
void LayOutPageOne(model::TMain_Page& page, Skin& skin, QWidget& sheet);
void LayOutPageTwo(model::TMain_Page& page, Skin& skin, QWidget& sheet);
void LayOutPageThree(model::TMain_Page& page, Skin& skin, QWidget& sheet);
void LayOutTestPage(model::TMain_Page& page, Skin& skin, QWidget& sheet);

} // namespace qt_skin
