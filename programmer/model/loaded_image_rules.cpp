// What the window does with an image taken in from a pager or a file: refuse digits that are
// none, then bring the fields and enabled states in line with what was loaded.
#include "application.h"
#include "image_digits.h"
#include "main_page.h"
#include "programmer_state.h"

namespace model {

using namespace image;

bool TMain_Page::ImageDigitsAccepted() {
    const std::string error = image_digits_error(pager_image);
    if (!error.empty())
        form::ShowMessage(error);
    return error.empty();
}

void TMain_Page::LoadedImageEnableRules() {
    Alert_typeChange();
    Dup_msg_rejection_chekboxClick();
}

// Open runs these and the normalisers as Read does, so that an image looks the same in the
// window whether it came from a pager or from a file.
void TMain_Page::LoadedImageFieldRules() {
    Urgent_call_addrChange();
    Special_vib_timeChange();
    Vib_patternChange();
    lcdmannulCBChange();
}

void TMain_Page::NormaliseFields() {
    sc_address1Exit();
    sc_address2Exit();
    sc_address3Exit();
    sc_address4Exit();
    Serial_noExit();
    FrequencyExit();
    Num_messageChange();
    PasswordExit();
}

} // namespace model
