/*
 * Lays out the progress window at a fixed size and place, with its bar running from 0 to 128.
 * ShowProgress later sets the caption and maximum for each transfer.
 */
#include "state_form.h"

namespace model {

TState_Form::TState_Form() {
    Name = "State_Form";
    SetCaption("Writing to eeprom.Please waiting...");
    ClientWidth = 271;
    ClientHeight = 32;
    Left = 225;
    Top = 209;
    ProgressBar1.Name = "ProgressBar1";
    ProgressBar1.SetParent(this);
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(128);
    ProgressBar1.SetPosition(0);
}

} // namespace model
