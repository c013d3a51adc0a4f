// Page 3: message handling at the top left, hand coding and the over-the-air options at the
// top right, and the out-of-range, battery and display-order rows below.
#include "layout_helpers.h"
#include "page_layouts.h"

#include <QVBoxLayout>

namespace qt_skin {

namespace {

// A row of the group: its first control at the left, and the setting that shares the row
// standing at the right edge, so that those fields line up down the group.
QHBoxLayout* SharedRow(QWidget* first, std::initializer_list<QWidget*> second) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(first);
    // The widgets carry no stretch of their own, so all spare width goes here and pushes the
    // second part to the right edge.
    row->addStretch();
    for (QWidget* widget : second)
        row->addWidget(widget);
    return row;
}

QGroupBox* MessageSetGroup(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    // Controls inside the groups are parented to the group box, while the loose rows below
    // RangeAndDisplayRows use the sheet.
    QGroupBox* group = skin.Group(p.GroupBox3, &sheet);
    auto* column = new QVBoxLayout(group);
    // 3 pixels between rows, the same as the row spacing SetFieldSpacing gives the grids.
    column->setSpacing(3);
    // The combos are created before the rows so that their widths can be matched first.
    QComboBox* dup_time = skin.Combo(p.Dup_msg_time, group);
    QComboBox* reminder_time = skin.Combo(p.Uread_reminder_time, group);
    QComboBox* repeat_tone = skin.Combo(p.Repeat_msg_tone, group);
    QComboBox* order = skin.Combo(p.Message_order, group);
    // The widths are matched in pairs: the two time combos at the right edge, and the repeat tone
    // and message order combos that each follow a caption on the left.
    SameWidth({dup_time, reminder_time});
    SameWidth({repeat_tone, order});
    QLineEdit* count = skin.Edit(p.Num_message, group);
    FitToCharacters(count, 2);

    column->addLayout(SharedRow(skin.Check(p.Dup_msg_rejection_chekbox, group),
                                {PlainLabel("Dup Msg time", group), dup_time}));
    // Side packs the caption and combo to the left; this row has no right-hand part.
    column->addLayout(Side({PlainLabel("Repeat message tone ", group), repeat_tone}));
    column->addWidget(skin.Check(p.Msg_time_stamp_checkbox, group));
    column->addWidget(skin.Check(p.Message_status_checkbox, group));
    column->addWidget(skin.Check(p.Unread_disp_checkbox, group));
    column->addLayout(SharedRow(skin.Check(p.Unread_reminder, group),
                                {PlainLabel("Unread reminder time", group), reminder_time}));
    column->addWidget(skin.Check(p.Full_msg, group));
    column->addWidget(skin.Check(p.Error_eduction_checkbox, group));
    column->addWidget(skin.Check(p.Protect_menu_checkbox, group));
    auto* last = SharedRow(PlainLabel("Message order", group),
                           {PlainLabel("Number of message", group), count});
    // Index 1 falls after the caption and before the stretch, so the order combo stays at the left
    // while the count sits at the right edge.
    last->insertWidget(1, order);
    column->addLayout(last);
    return group;
}

QGroupBox* HandCodingGroup(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    QGroupBox* group = skin.Group(p.GroupBox2, &sheet);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(3);
    for (form::TCheckBox* check : {&p.Hand_code_pss_checkbox, &p.Baud_handcode_checkbox,
                                   &p.Freq_handcode_checkbox, &p.Addr_handcode_checkbox})
        column->addWidget(skin.Check(*check, group));
    QLineEdit* password = skin.Edit(p.Password, group);
    FitToCharacters(password, 4);
    column->addLayout(Side({PlainLabel("Hand code password", group), password}));
    return group;
}

QGroupBox* OtaGroup(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    QGroupBox* group = skin.Group(p.GroupBox1, &sheet);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(3);
    for (form::TCheckBox* check : {&p.OTA_autotime_checkbox, &p.OTA_poweroff_checkbox,
                                   &p.OTA_msgdel_checkbox, &p.OTA_alertmode_checkbox})
        column->addWidget(skin.Check(*check, group));
    return group;
}

QGridLayout* RangeAndDisplayRows(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    // Columns 0 and 1 hold either a check box spanning both or a caption with its combo. Columns 2
    // and 3 hold a caption and a combo. The empty column 4 takes the stretch, packing everything
    // to the left.
    auto* grid = new QGridLayout;
    SetFieldSpacing(grid);
    QComboBox* in_out = skin.Combo(p.In_out_range, &sheet);
    QComboBox* outrange = skin.Combo(p.Outrange_time, &sheet);
    QComboBox* battery = skin.Combo(p.LowbattComb, &sheet);
    QComboBox* order = skin.Combo(p.LcdorderComb, &sheet);
    QComboBox* manual = skin.Combo(p.lcdmannulCB, &sheet);
    // All five combos share one width, though they stand in columns 1 and 3, so the fields in each
    // column line up.
    SameWidth({in_out, outrange, battery, order, manual});

    grid->addWidget(skin.Check(p.Out_range_func_checkbox, &sheet), 0, 0, 1, 2);
    grid->addWidget(PlainLabel("In/Out Range", &sheet), 0, 2);
    grid->addWidget(in_out, 0, 3);
    grid->addWidget(skin.Check(p.No_service, &sheet), 1, 0, 1, 2);
    grid->addWidget(PlainLabel("Outrange Detect time", &sheet), 1, 2);
    grid->addWidget(outrange, 1, 3);
    grid->addWidget(PlainLabel("Low Batt Reminder", &sheet), 2, 0);
    grid->addWidget(battery, 2, 1);
    grid->addWidget(PlainLabel("Lcd disp Order", &sheet), 3, 0);
    grid->addWidget(order, 3, 1);
    grid->addWidget(PlainLabel("Manual  Lcd disp order ", &sheet), 3, 2);
    grid->addWidget(manual, 3, 3);
    grid->setColumnStretch(4, 1);
    return grid;
}

} // namespace

void LayOutPageThree(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    auto* page = new QVBoxLayout(&sheet);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    auto* groups = new QHBoxLayout;
    groups->setSpacing(8);
    // The message group has stretch 1 and takes the spare width; the right-hand column keeps its
    // natural width.
    groups->addWidget(MessageSetGroup(p, skin, sheet), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(HandCodingGroup(p, skin, sheet));
    right->addWidget(OtaGroup(p, skin, sheet));
    // Stretch below the two right-hand groups keeps them at the top when the message group is
    // taller.
    right->addStretch();
    groups->addLayout(right);
    page->addLayout(groups);
    page->addLayout(RangeAndDisplayRows(p, skin, sheet));
    // Stretch at the foot keeps all rows packed at the top of the page.
    page->addStretch();
}

} // namespace qt_skin
