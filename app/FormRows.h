// Rows of a tab built from a table: description, symbol and the field or value label.
#pragma once

#include <span>
#include <string_view>

class QGridLayout;
class QGroupBox;

namespace tarnelo::app {

// Check: a check box whose text is the description. Note: a wrapped text a step writes, across
// the row.
enum class Field { None, Edit, Combo, Value, Conclusion, Check, Note };

struct FormRow {
    std::string_view description;  // bold black text; "\n" breaks the line
    std::string_view symbol;       // navy symbol such as "T1="
    std::string_view control;      // name of the input field or value label
    Field field = Field::None;
    std::string_view hint = {};             // tooltip of the symbol and the control: unit or advice
    std::string_view descriptionName = {};  // names of the two labels, where a step shows or
    std::string_view symbolName = {};       // hides the row together with its field
};

// Adds the rows to the grid from `firstRow` on, in the columns description | symbol | control
// from `firstColumn` on; returns the next free row.
int AddRows(QGridLayout* grid, std::span<const FormRow> rows, int firstRow = 0,
            int firstColumn = 0);

}  // namespace tarnelo::app

namespace tarnelo::app {

// A group box holding the rows: the captions take the spare width, the rows keep to the top.
QGroupBox* RowsGroup(std::string_view caption, std::span<const FormRow> rows);

}  // namespace tarnelo::app
