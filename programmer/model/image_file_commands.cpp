// File > Save and File > Open: the pager image to and from a file of its 256 bytes.
#include "application.h"
#include "build_image.h"
#include "image_checksum.h"
#include "image_file.h"
#include "main_page.h"
#include "model_check.h"
#include "parse_image.h"
#include "programmer_state.h"

namespace model {

using namespace image;

void TMain_Page::Save1Click() {
    if (!SaveDialog1.Execute())
        return;
    Log("Save data to " + SaveDialog1.FileName);
    current_file_path = SaveDialog1.FileName;
    LeaveActiveField();
    build_image(*this);
    switch (save_image_file(current_file_path, pager_image)) {
    case ImageFileResult::OpenError:
        return Log("File open error");
    case ImageFileResult::TransferError:
        return Log("File write error");
    case ImageFileResult::Done:
        return Log("File saved.OK !");
    }
}

void TMain_Page::Open1Click() {
    if (!OpenDialog1.Execute())
        return;
    Log("Load data from " + OpenDialog1.FileName);
    current_file_path = OpenDialog1.FileName;
    switch (load_image_file(current_file_path, pager_image)) {
    case ImageFileResult::OpenError:
        return Log("File open error");
    case ImageFileResult::TransferError:
        return Log("File read error");
    case ImageFileResult::Done:
        break;
    }
    if (!image_checksum_matches(pager_image))
        return form::ShowMessage("checksum is error!");
    if (!model_check(pager_image) || !ImageDigitsAccepted())
        return;
    parse_image(*this);
    LoadedImageEnableRules();
    LoadedImageFieldRules();
    NormaliseFields();
    Log("File loaded.OK !");
}

// A menu command leaves the focus where it is, so the field being edited has not yet been
// filled to its full length.
void TMain_Page::LeaveActiveField() {
    if (form::TControl* field = ActiveControl())
        form::Fire(field->OnExit);
}

} // namespace model
