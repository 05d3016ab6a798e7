// The design checks on tab 3.
#include "app/ChecksTable.h"

#include <QGridLayout>
#include <QLabel>

#include "app/FormStyle.h"
#include "calc/DesignChecks.h"

namespace tarnelo::app {

namespace {

// A row for every kind of check.
constexpr int kRows = calc::kCheckKindCount;
const QColor kHolds(0, 128, 0);
const QColor kFails(192, 0, 0);

void SetColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QLabel* Cell(QGridLayout* grid, int row, int column, bool bold, const QColor& colour) {
    auto* label = new QLabel;
    QFont font = FormFont(11);
    font.setBold(bold);
    label->setFont(font);
    SetColour(label, colour);
    grid->addWidget(label, row, column, column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    return label;
}

}  // namespace

ChecksTable::ChecksTable(QWidget* parent) : QWidget(parent) {
    // No heading row: the value names its symbol and the bound its relation ("b2 = 56,8 мм",
    // "≤ 0,75·da1 = 56,25 мм"), which keeps the tab within the window's start size.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 0, 6, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(12);
    const QColor maroon(128, 0, 0);
    for (int r = 1; r <= kRows; ++r) {
        Row row{Cell(grid, r, 0, false, Qt::black), Cell(grid, r, 1, false, maroon),
                Cell(grid, r, 2, false, maroon), Cell(grid, r, 3, true, kHolds)};
        row.name->setObjectName(QStringLiteral("CheckName%1").arg(r));
        row.value->setObjectName(QStringLiteral("CheckValue%1").arg(r));
        row.limit->setObjectName(QStringLiteral("CheckLimit%1").arg(r));
        row.verdict->setObjectName(QStringLiteral("CheckVerdict%1").arg(r));
        rows_.push_back(row);
    }
    grid->setColumnStretch(0, 1);
    ShowChecks({});
}

void ChecksTable::ShowChecks(const std::vector<calc::DesignCheck>& checks) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        const bool shown = i < checks.size();
        for (QLabel* label : {row.name, row.value, row.limit, row.verdict}) {
            label->clear();
            label->setToolTip({});
        }
        if (!shown) {
            if (i == 0) row.name->setText(QStringLiteral("---"));
            continue;
        }
        const calc::DesignCheck& check = checks[i];
        row.name->setText(Qs(calc::CheckName(check.kind)));
        row.value->setText(Qs(calc::CheckValueText(check)));
        row.limit->setText(Qs(calc::CheckLimitText(check)));
        row.verdict->setText(Qs(calc::CheckVerdict(check)));
        SetColour(row.verdict, check.ok ? kHolds : kFails);
        const QString sentence = Qs(calc::CheckText(check));
        for (QLabel* label : {row.name, row.value, row.limit, row.verdict}) label->setToolTip(sentence);
    }
}

}  // namespace tarnelo::app
