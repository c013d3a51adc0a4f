/*
 * Small builders for the form's Qt layouts: labels, widths sized to a count of characters,
 * left-packed rows, and FormGrid, which fills a four-column grid one row at a time. Each Row or
 * Wide call advances row_, so rows appear in call order. Column 0 holds the label, column 1 the
 * field and column 2 an optional unit, while column 3 takes the spare width.
 */
#include "layout_helpers.h"

#include <algorithm>

namespace qt_skin {

QLabel* PlainLabel(const char* text, QWidget* parent) {
    return new QLabel(QString::fromLatin1(text), parent);
}

void FitToCharacters(QWidget* field, int characters) {
    const QFontMetrics metrics(field->font());
    // For 4 characters the widths are those of "WWWW" and "0000" in the field's own font.
    const int text = metrics.horizontalAdvance(QString(characters, QLatin1Char('W')));
    const int digits = metrics.horizontalAdvance(QString(characters, QLatin1Char('0')));
    // Fixed-pitch fields hold any letters; the others hold digits.
    const int width = field->font().fixedPitch() ? text : digits;
    field->setFixedWidth(width + 12);
}

void SameWidth(const std::vector<QWidget*>& fields) {
    int widest = 0;
    for (QWidget* field : fields)
        widest = std::max(widest, field->sizeHint().width());
    for (QWidget* field : fields)
        field->setFixedWidth(widest);
}

QHBoxLayout* Side(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    // The trailing stretch keeps the widgets at their natural size against the left edge.
    row->addStretch();
    return row;
}

void SetFieldSpacing(QGridLayout* grid) {
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
}

FormGrid::FormGrid(QWidget* parent, QGridLayout* grid)
    : parent_(parent), grid_(grid ? grid : new QGridLayout) {
    SetFieldSpacing(grid_);
    grid_->setColumnStretch(3, 1);
}

void FormGrid::Row(const char* label, QWidget* field, const char* unit) {
    grid_->addWidget(PlainLabel(label, parent_), row_, 0);
    grid_->addWidget(field, row_, 1, Qt::AlignLeft);
    if (unit)
        grid_->addWidget(PlainLabel(unit, parent_), row_, 2);
    ++row_;
}

void FormGrid::Row(const char* label, QLayout* fields) {
    grid_->addWidget(PlainLabel(label, parent_), row_, 0);
    // A layout spans columns 1 to 3, so a group of fields can reach into the stretching column.
    grid_->addLayout(fields, row_, 1, 1, 3);
    ++row_;
}

void FormGrid::Wide(QWidget* widget) {
    grid_->addWidget(widget, row_++, 0, 1, 4);
}

void FormGrid::Wide(QLayout* layout) {
    grid_->addLayout(layout, row_++, 0, 1, 4);
}

} // namespace qt_skin
