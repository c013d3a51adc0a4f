#pragma once

#include "main_page.h"

#include <algorithm>
#include <vector>

// Every setting control of the window, page by page, so that a test can tell which of them
// an action touched.
inline std::vector<form::TControl*> SettingControls(model::TMain_Page& p) {
    std::vector<form::TControl*> controls = p.TabOrder();
    std::erase(controls, &p.PageControl1);
    std::erase(controls, &p.Memo1);
    return controls;
}

// Every check box whose state the image stores: all but "Auto", which only the write command
// reads.
inline std::vector<form::TCheckBox*> ImageCheckBoxes(model::TMain_Page& p) {
    std::vector<form::TCheckBox*> boxes;
    for (form::TControl* control : SettingControls(p))
        if (auto* box = dynamic_cast<form::TCheckBox*>(control); box && box != &p.CheckBox1)
            boxes.push_back(box);
    return boxes;
}
