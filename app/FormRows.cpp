// Rows of a tab built from a table.
#include "app/FormRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "app/FormStyle.h"

namespace tarnelo::app {

int AddRows(QGridLayout* grid, std::span<const FormRow> rows, int firstRow, int firstColumn) {
    const int c = firstColumn;
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 4, 6, 4);
    int r = firstRow;
    for (const FormRow& row : rows) {
        const std::string hint = row.unitInHint && !row.unit.empty()
                                     ? std::string(row.hint) + ", " + std::string(row.unit)
                                     : std::string(row.hint);
        if (row.field == Field::Conclusion) {
            // "Висновок" and the verdict sentence share the whole width of the row.
            auto* line = new QWidget;
            auto* box = new QHBoxLayout(line);
            box->setContentsMargins(0, 0, 0, 0);
            box->addWidget(MakeDescription(row.description), 0, Qt::AlignTop);
            box->addWidget(MakeConclusion(row.control), 1);
            grid->addWidget(line, r++, c, 1, 3);
            continue;
        }
        if (row.field == Field::Check) {
            auto* box = new QCheckBox(Qs(row.description));
            box->setObjectName(Qs(row.control));
            box->setToolTip(Qs(row.hint));
            box->setFont(FormFont(13));
            grid->addWidget(box, r++, c, 1, 3);
            continue;
        }
        if (row.field == Field::Note) {
            auto* note = new QLabel;
            note->setObjectName(Qs(row.control));
            note->setWordWrap(true);
            note->setFont(FormFont(12));
            note->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(note, r++, c, 1, 3);
            continue;
        }
        if (!row.description.empty()) {
            QLabel* d = MakeDescription(row.description);
            if (!row.unit.empty() && !row.unitInHint) d->setText(d->text() + QStringLiteral(", ") + Qs(row.unit));
            if (!row.descriptionName.empty()) d->setObjectName(Qs(row.descriptionName));
            // A caption alone on its row spans the row.
            const bool alone = row.symbol.empty() && row.field == Field::None;
            grid->addWidget(d, r, c, 1, alone ? 3 : 1);
        }
        if (!row.symbol.empty()) {
            // A result reads "symbol = value"; an entry field stands after its symbol alone.
            QLabel* s = MakeSymbol(row.field == Field::Value ? std::string(row.symbol) + " =" : std::string(row.symbol),
                                   hint);
            if (!row.symbolName.empty()) s->setObjectName(Qs(row.symbolName));
            grid->addWidget(s, r, c + 1, Qt::AlignRight);
        }
        QWidget* control = nullptr;
        switch (row.field) {
            case Field::Edit:
                control = MakeEdit(row.control, hint);
                break;
            case Field::Combo:
                control = MakeCombo(row.control);
                break;
            case Field::Value:
                control = MakeValue(row.control, hint);
                break;
            case Field::Conclusion:
            case Field::Check:
            case Field::Note:
            case Field::None:
                break;
        }
        // A screen reader names the field by its caption and unit (else by its hint), not by the
        // group it stands in.
        if (control) {
            QString name = Qs(row.description.empty() ? row.hint : row.description);
            name.replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (!row.unit.empty() && !name.isEmpty()) name += QStringLiteral(", ") + Qs(row.unit);
            control->setAccessibleName(name);
        }
        // The caption names the unit: no unit label is put beside the field as well.
        if (control && !row.description.empty() && !row.unit.empty() && !row.unitInHint)
            control->setProperty(kUnitInCaption, true);
        if (control && row.description.empty() && row.symbol.empty()) {
            grid->addWidget(control, r, c, 1, 3);  // a field under its caption
        } else if (control) {
            // Without a symbol the field takes the symbol's column too.
            const int span = row.symbol.empty() ? 2 : 1;
            grid->addWidget(control, r, c + 3 - span, 1, span);
        }
        ++r;
    }
    return r;
}

QGroupBox* RowsGroup(std::string_view caption, std::span<const FormRow> rows) {
    QGroupBox* box = MakeGroup(caption);
    auto* grid = new QGridLayout(box);
    AddRows(grid, rows);
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(0, 1);
    return box;
}

}  // namespace tarnelo::app
