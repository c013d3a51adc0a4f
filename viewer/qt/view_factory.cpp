#include "view_factory.h"

#include "lectern_doc.h"
#include "lectern_options.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

// For now a blank page in the page background colour.
QWidget* CreateLecternView(CLecternDoc& /*document*/, const LecternOptions& options,
                           QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName("LecternView");
    QPalette palette = page->palette();
    const ColorRef back = options.m_crBackground;
    palette.setColor(QPalette::Window, QColor(RedOf(back), GreenOf(back), BlueOf(back)));
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    return page;
}
