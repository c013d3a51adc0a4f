#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <initializer_list>
#include <vector>

namespace qt_skin {

// A caption or unit beside a field; these are part of the layout, not of the model.
QLabel* PlainLabel(const char* text, QWidget* parent);

// Makes a one-line field just wide enough for `characters` characters of its own font.
void FitToCharacters(QWidget* field, int characters);

// Gives fields that stand in one column the width of the widest of them.
void SameWidth(const std::vector<QWidget*>& fields);

// Widgets side by side, packed to the left.
QHBoxLayout* Side(std::initializer_list<QWidget*> widgets);

// The spacing of a grid of fields: 6 pixels between columns, 3 between rows.
void SetFieldSpacing(QGridLayout* grid);

// Rows of "label, field, unit" in three aligned columns, fields packed to the left.
class FormGrid {
public:
    explicit FormGrid(QWidget* parent, QGridLayout* grid = nullptr);

    QGridLayout* Layout() const { return grid_; }
    void Row(const char* label, QWidget* field, const char* unit = nullptr);
    void Row(const char* label, QLayout* fields);
    // A row of its own across all columns.
    void Wide(QWidget* widget);
    void Wide(QLayout* layout);

private:
    QWidget* parent_;
    QGridLayout* grid_;
    int row_ = 0;
};

} // namespace qt_skin
