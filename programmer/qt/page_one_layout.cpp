// Page 1: the four receive addresses across the top; below them the receiver settings on the
// left and the alert and display settings on the right.
#include "layout_helpers.h"
#include "page_layouts.h"

#include <QVBoxLayout>

namespace qt_skin {

namespace {

QGroupBox* AddressGroup(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    QGroupBox* group = skin.Group(p.Address, &sheet);
    auto* grid = new QGridLayout(group);
    SetFieldSpacing(grid);
    const auto rows = p.AddressRows();
    // Addresses 1 and 2 in the left half, 3 and 4 in the right half.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Rows alternate between 0 and 1, and each block of columns is 5 wide: index 2 lands at
        // row 0, column 5, after the empty column 4.
        const int row = i % 2;
        const int column = (i / 2) * 5;
        grid->addWidget(skin.Check(*rows[i].enable, group), row, column);
        QLineEdit* address = skin.Edit(*rows[i].address, group);
        FitToCharacters(address, 7);
        grid->addWidget(address, row, column + 1);
        QLineEdit* frame = skin.Edit(*rows[i].frame, group);
        FitToCharacters(frame, 1);
        grid->addWidget(frame, row, column + 2);
        grid->addWidget(skin.Combo(*rows[i].offset, group), row, column + 3);
    }
    // Column 4 holds no widget; its minimum width and stretch part the two halves. Stretch on
    // column 9 packs the right half's fields to the left.
    grid->setColumnMinimumWidth(4, 24);
    grid->setColumnStretch(4, 1);
    grid->setColumnStretch(9, 1);
    return group;
}

// The per-baud receiver values, hidden while the programmer runs.
QGridLayout* PerBaudGrid(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    // The grid has no parent here; it gets one when ReceiverColumn adds it through Wide.
    auto* grid = new QGridLayout;
    SetFieldSpacing(grid);
    // Row 0 puts the headings over value columns 1 and 2; column 0 is left for the baud captions.
    grid->addWidget(skin.Label(p.LRe1, &sheet), 0, 1);
    grid->addWidget(skin.Label(p.LRe3, &sheet), 0, 2);
    // One row per baud rate: its caption, then its RE1 and RE3 values.
    form::TLabel* bauds[] = {&p.L512, &p.L1200, &p.L2400};
    const auto values = p.BaudValueFields();
    for (int i = 0; i < 3; ++i) {
        const int row = i + 1;
        grid->addWidget(skin.Label(*bauds[i], &sheet), row, 0);
        for (int re = 0; re < 2; ++re) {
            // The values are read as RE1, RE3 pairs per baud at index 2*i+re, so 1200 baud (i=1)
            // uses entries 2 and 3.
            QLineEdit* field = skin.Edit(*values[2 * i + re], &sheet);
            FitToCharacters(field, 2);
            grid->addWidget(field, row, re + 1);
        }
    }
    // Stretch on the empty column 3 keeps the value columns packed to the left.
    grid->setColumnStretch(3, 1);
    return grid;
}

QGridLayout* ReceiverColumn(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    // The FormGrid goes out of scope at the end, but the grid it fills is returned and lives on in
    // the page layout.
    FormGrid rows(&sheet);
    QComboBox* pll = skin.Combo(p.PLL_select, &sheet);
    QComboBox* baud = skin.Combo(p.Baud_rate, &sheet);
    QComboBox* polarity = skin.Combo(p.Date_polarity, &sheet);
    // The three combos are sized together before any is placed; the polarity combo is created
    // early for this and placed after Frequency.
    SameWidth({pll, baud, polarity});
    rows.Row("PLL select", pll);
    rows.Row("Baud rate", baud);

    QLineEdit* frequency = skin.Edit(p.Frequency, &sheet);
    FitToCharacters(frequency, 9);
    // Side packs the field, its unit caption and the step combo to the left as one cell in the
    // field column.
    rows.Row("Frequency",
             Side({frequency, PlainLabel("MHz@", &sheet), skin.Combo(p.Frequency_step, &sheet)}));
    rows.Row("Data polarity", polarity);

    QLineEdit* serial = skin.Edit(p.Serial_no, &sheet);
    FitToCharacters(serial, 8);
    rows.Row("Serial No.", Side({serial, skin.Check(p.CheckBox1, &sheet)}));

    QLineEdit* hello = skin.Edit(p.Hello_msg, &sheet);
    FitToCharacters(hello, 14);
    rows.Row("Hello Message", hello);

    rows.Row("Model No.", Side({skin.Combo(p.ModelCB, &sheet), PlainLabel("Firmware Ver.", &sheet),
                                skin.Combo(p.FirmwareVer, &sheet)}));
    rows.Wide(PerBaudGrid(p, skin, sheet));

    auto* checks = new QGridLayout;
    checks->setVerticalSpacing(3);
    checks->addWidget(skin.Check(p.Daily_Alarm_checkbox, &sheet), 0, 0);
    checks->addWidget(skin.Check(p.Date_time_disp_checkbox, &sheet), 0, 1);
    checks->addWidget(skin.Check(p.Sleep_timer_checkbox, &sheet), 1, 0);
    checks->addWidget(skin.Check(p.Pager_off_menu_checkbox, &sheet), 1, 1);
    // The stretch row lies below the last field row and above the checks, so spare height gathers
    // there and the check boxes sit at the column's foot.
    rows.Layout()->setRowStretch(rows.Layout()->rowCount(), 1);
    rows.Layout()->addLayout(checks, rows.Layout()->rowCount(), 0, 1, 4);
    return rows.Layout();
}

QGridLayout* AlertColumn(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    FormGrid rows(&sheet);
    // The label and combo pairs are listed in display order; only Alert duration gets the Sec
    // unit.
    const std::pair<const char*, form::TComboBox*> first[] = {
        {"Alert_reset", &p.Alert_reset},           {"Urgent call addr.", &p.Urgent_call_addr},
        {"Urgent call tone", &p.Urgent_call_tone}, {"Tone type sel", &p.Select_tone},
        {"Alert duration", &p.Alert_duration},     {"Alert type", &p.Alert_type},
        {"Vibrate pattern", &p.Vib_pattern}};
    std::vector<QWidget*> combos;
    for (auto [label, combo] : first) {
        combos.push_back(skin.Combo(*combo, &sheet));
        rows.Row(label, combos.back(), combo == &p.Alert_duration ? "Sec" : nullptr);
    }
    QLineEdit* vib_time = skin.Edit(p.Special_vib_time, &sheet);
    FitToCharacters(vib_time, 2);
    rows.Row("Specail Vib A time", vib_time, "Sec");
    const std::pair<const char*, form::TComboBox*> last[] = {{"Time format", &p.Time_format},
                                                             {"Date format", &p.Date_format},
                                                             {"Num. char set", &p.Char_set}};
    for (auto [label, combo] : last) {
        combos.push_back(skin.Combo(*combo, &sheet));
        rows.Row(label, combos.back());
    }
    // All ten combos of the column share the widest one's width; the vibrate time edit is not
    // among them.
    SameWidth(combos);
    // Spare height goes into an empty row below the last one, so the rows stay packed at the top.
    rows.Layout()->setRowStretch(rows.Layout()->rowCount(), 1);
    return rows.Layout();
}

} // namespace

void LayOutPageOne(model::TMain_Page& p, Skin& skin, QWidget& sheet) {
    auto* page = new QVBoxLayout(&sheet);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(6);
    page->addWidget(AddressGroup(p, skin, sheet));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(ReceiverColumn(p, skin, sheet));
    columns->addLayout(AlertColumn(p, skin, sheet));
    // The address group keeps its natural height, and the two columns, 12 pixels apart, take the
    // rest through stretch 1.
    page->addLayout(columns, 1);
}

} // namespace qt_skin
