// The receiver test page. Its tab stays hidden, but its controls exist: their values go into
// every image.
#include "page_layouts.h"

#include <QVBoxLayout>

namespace qt_skin {

void LayOutTestPage(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    auto* page = new QVBoxLayout(&sheet);
    for (form::TCheckBox* check : {&p.Re1Chk, &p.Re2Chk, &p.Re3Chk, &p.ORCTChk})
        page->addWidget(skin.Check(*check, &sheet));
    page->addWidget(skin.Radio(p.CtRadio, &sheet));
    page->addStretch();
}

} // namespace qt_skin
