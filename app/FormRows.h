// Rows of a tab built from a table: description, symbol and the field or value label.
#pragma once

#include <span>
#include <string_view>

#include "calc/Quantities.h"

class QGridLayout;
class QGroupBox;

namespace tarnelo::app {

// Set on a field whose caption ends with its unit ("Потужність на валу черв'яка, кВт").
inline constexpr const char* kUnitInCaption = "unitInCaption";

// Check: a check box whose text is the description. Note: a wrapped text a step writes, across
// the row.
enum class Field { None, Edit, Combo, Value, Conclusion, Check, Note };

struct FormRow {
    std::string_view description;  // bold black text; "\n" breaks the line
    std::string_view symbol;       // navy symbol, marked as calc/Quantities.h marks it
    std::string_view control;      // name of the input field or value label
    Field field = Field::None;
    std::string_view hint = {};             // tooltip of the symbol and the control: advice
    std::string_view descriptionName = {};  // names of the two labels, where a step shows or
    std::string_view symbolName = {};       // hides the row together with its field
    std::string_view unit = {};             // after the description: "…, кВт"
    bool unitInHint = false;                // after the hint instead: "…, мм" in the tooltip
};

// The row of a quantity: its words (or the description given), its symbol and its unit from
// the quantity row.
template <typename Value>
constexpr FormRow QuantityRow(Value calc::DesignState::*field, std::string_view control, Field kind,
                              std::string_view hint = {}, std::string_view description = {}) {
    const calc::Quantity& q = calc::QuantityOf(field);
    return {description.empty() ? q.words : description, q.symbol, control, kind, hint, {}, {}, q.unit};
}

// The row of a quantity under a short description where its words would wrap: its words stand
// in the hint, the unit after the short description as after any other.
template <typename Value>
constexpr FormRow TerseRow(Value calc::DesignState::*field, std::string_view control, Field kind,
                           std::string_view description) {
    FormRow row = QuantityRow(field, control, kind);
    row.hint = row.description;
    row.description = description;
    return row;
}

// Adds the rows to the grid from `firstRow` on, in the columns description | symbol | control
// from `firstColumn` on; returns the next free row.
int AddRows(QGridLayout* grid, std::span<const FormRow> rows, int firstRow = 0,
            int firstColumn = 0);

}  // namespace tarnelo::app

namespace tarnelo::app {

// A group box holding the rows: the captions take the spare width, the rows keep to the top.
QGroupBox* RowsGroup(std::string_view caption, std::span<const FormRow> rows);

}  // namespace tarnelo::app
