#pragma once

#include "setting_controls.h"

#include <string>
#include <vector>

// What every setting control of the window holds, and whether it is enabled, one line each,
// so that a test can tell whether an action left the window as it was.
inline std::vector<std::string> WindowSettings(model::TMain_Page& p) {
    std::vector<std::string> lines;
    for (form::TControl* control : SettingControls(p)) {
        std::string value;
        if (auto* edit = dynamic_cast<form::TEdit*>(control))
            value = edit->Text();
        else if (auto* list = dynamic_cast<form::TComboBox*>(control))
            value = std::to_string(list->ItemIndex()) + " " + list->Text();
        else if (auto* box = dynamic_cast<form::TCheckBox*>(control))
            value = box->Checked() ? "checked" : "unchecked";
        else if (auto* group = dynamic_cast<form::TRadioGroup*>(control))
            value = std::to_string(group->ItemIndex());
        lines.push_back(control->Name + "=" + value + (control->Enabled() ? "" : " (greyed)"));
    }
    return lines;
}
