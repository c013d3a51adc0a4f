#pragma once

#include "main_page.h"

#include <vector>

// Every setting control of the window, page by page, so that a test can tell which of them
// an action touched.
inline std::vector<form::TControl*> SettingControls(TMain_Page& p) {
    std::vector<form::TControl*> controls = p.TabOrder();
    std::erase(controls, &p.PageControl1);
    std::erase(controls, &p.Memo1);
    return controls;
}
