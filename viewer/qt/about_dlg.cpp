/*
 * Builds a modal about dialog of fixed size, with the frame icon at the top left, a grid of labels
 * beside it, and a centred OK button that accepts.
 */
#include "about_dlg.h"

#include "lectern_icons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lectern::qt {

namespace {

// Plain text, so a label is never read as rich-text markup.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Lectern");
    setModal(true);

    auto* icon = new QLabel(this);
    // The 32-pixel image from the frame icon.
    icon->setPixmap(FrameIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QGridLayout;
    text->addWidget(PlainLabel("Lectern", this), 0, 0);
    text->addWidget(PlainLabel("Version 1.3", this), 1, 0);
    text->addWidget(PlainLabel("23.09.2002", this), 1, 1);
    text->setHorizontalSpacing(18);
    // The empty third column takes all spare width, so the labels stay packed to the left.
    text->setColumnStretch(2, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    // Default, so Enter closes the dialog.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The stretch keeps the button row at the bottom of the fixed height.
    layout->addStretch(1);
    layout->addWidget(buttons);
    // 200 by 100 dialog units of an 8-point dialog font.
    setFixedSize(300, 163);
}

} // namespace lectern::qt
