// Page 2: the canned messages. The switch and the command mark at the top; the four
// tone-only messages on the left and the twenty normal messages, in two columns, on the right.
#include "layout_helpers.h"
#include "page_layouts.h"

#include <QVBoxLayout>

namespace qt_skin {

namespace {

QGroupBox* ToneOnlyGroup(model::TMain_Page& p, Skin& skin, QWidget* parent) {
    QGroupBox* group = skin.Group(p.GroupBox_T_only, parent);
    auto* grid = new QGridLayout(group);
    FormGrid rows(group, grid);
    const auto messages = p.ToneOnlyMessages();
    const char* labels[] = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        QLineEdit* line = skin.Edit(*messages[i], group);
        FitToCharacters(line, 12);
        rows.Row(labels[i], line);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return group;
}

QGroupBox* NormalGroup(model::TMain_Page& p, Skin& skin, QWidget* parent) {
    QGroupBox* group = skin.Group(p.GroupBox_Normal, parent);
    auto* grid = new QGridLayout(group);
    SetFieldSpacing(grid);
    const auto messages = p.NormalCannedMessages();
    // Messages 0 to 9 down the left column, 10 to 19 down the right one.
    for (int i = 0; i < 20; ++i) {
        const int row = i % 10;
        const int column = (i / 10) * 3;
        auto* number = new QLabel(QString::number(i), group);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, row, column);
        QLineEdit* line = skin.Edit(*messages[i], group);
        FitToCharacters(line, 6);
        grid->addWidget(line, row, column + 1);
    }
    grid->setColumnMinimumWidth(2, 12);
    return group;
}

} // namespace

void LayOutPageTwo(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    auto* page = new QVBoxLayout(&sheet);
    page->setContentsMargins(6, 6, 6, 6);
    QGroupBox* canned = skin.Group(p.CannedMsg, &sheet);
    page->addWidget(canned);

    auto* inside = new QVBoxLayout(canned);
    inside->setSpacing(8);
    inside->addLayout(Side({skin.Check(p.CanMsg_checkbox, canned)}));
    inside->addLayout(Side(
        {PlainLabel("Normal CannedMsg command", canned), skin.Combo(p.CannedMsg_command, canned)}));
    auto* groups = new QHBoxLayout;
    groups->setSpacing(12);
    groups->addWidget(ToneOnlyGroup(p, skin, canned), 0, Qt::AlignTop);
    groups->addWidget(NormalGroup(p, skin, canned), 0, Qt::AlignTop);
    groups->addStretch();
    inside->addLayout(groups);
    inside->addStretch();
}

} // namespace qt_skin
