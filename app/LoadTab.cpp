// Tab 1 "Параметри навантаження".
#include "app/LoadTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/FormRows.h"
#include "app/FormStyle.h"

namespace tarnelo::app {

namespace {

using S = calc::DesignState;

constexpr FormRow kInputRows[] = {
    QuantityRow(&S::P1, "Edit1", Field::Edit),
    QuantityRow(&S::W1, "Edit2", Field::Edit),
    QuantityRow(&S::U, "Edit3", Field::Edit),
    QuantityRow(&S::Lh, "Edit4", Field::Edit),
    QuantityRow(&S::LoadModeName, "ComboBox4", Field::Combo),
    QuantityRow(&S::DriveKind, "ComboBox3", Field::Combo),
    QuantityRow(&S::OverloadPercent, "Edit5", Field::Edit),
    QuantityRow(&S::Q, "Edit8", Field::Edit, "8…10"),
    QuantityRow(&S::EfficiencyInput, "Edit9", Field::Edit),
};

constexpr FormRow kTeethRows[] = {
    QuantityRow(&S::Z1, "Label9", Field::Value),
    QuantityRow(&S::Z2, "Edit15", Field::Edit),
    QuantityRow(&S::P2, "Label1", Field::Value),
    QuantityRow(&S::W2, "Label2", Field::Value),
    QuantityRow(&S::T1, "Label3", Field::Value),
    QuantityRow(&S::T2, "Label4", Field::Value),
};

constexpr FormRow kSpeedRows[] = {
    QuantityRow(&S::VsEstimate, "Label6", Field::Value),
};

// A description made of texts and a label a step writes into, on one line.
QWidget* Sentence(std::initializer_list<QLabel*> parts) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (QLabel* part : parts) {
        part->setWordWrap(false);
        row->addWidget(part);
    }
    row->addStretch();
    return line;
}

QLabel* Named(QLabel* label, const char* name, const char* text) {
    label->setObjectName(QString::fromLatin1(name));
    label->setText(QString::fromUtf8(text));
    return label;
}

}  // namespace

LoadTab::LoadTab(QWidget* parent) : QWidget(parent) {
    QGroupBox* input = MakeGroup("Вихідні дані");
    auto* inputGrid = new QGridLayout(input);
    AddRows(inputGrid, kInputRows);
    inputGrid->setRowStretch(inputGrid->rowCount(), 1);
    inputGrid->setColumnStretch(0, 1);

    QGroupBox* results = MakeGroup("Розраховані значення");
    auto* grid = new QGridLayout(results);
    int r = AddRows(grid, kTeethRows);
    grid->addWidget(MakeDescription("Найбільший обертовий момент під час"), r++, 0, 1, 3);
    grid->addWidget(
        Sentence({MakeDescription("перевантажень до"),
                  Named(MakeDescription(""), "fcLabel81", "--"), MakeDescription("%")}),
        r, 0);
    grid->addWidget(MakeSymbol("T_{2max} =", ""), r, 1, Qt::AlignRight);
    grid->addWidget(MakeValue("Label5", ""), r++, 2);
    r = AddRows(grid, kSpeedRows, r);
    grid->addWidget(MakeDescription("Сумарне число циклів навантаження зубців"), r++, 0, 1, 3);
    // The load mode's name changes its length: the sentence breaks before "при", so that the
    // longest name still fits the column and nothing beside it moves.
    grid->addWidget(Sentence({MakeDescription("для"), Named(MakeDescription(""), "fcLabel33", ""),
                              MakeDescription("режиму")}),
                    r++, 0, 1, 3);
    // The factor and the cycle number of bending, then of contact, side by side; the sentence
    // ends before the first factor.
    const char* lead = "при коефіцієнті ";
    for (auto [factor, factorLabel, cycles, cyclesLabel] :
         {std::array{"K_{FE} =", "Label64", "N_{FE} =", "Label7"},
          std::array{"K_{HE} =", "Label65", "N_{HE} =", "Label8"}}) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        if (lead) row->addWidget(MakeDescription(lead));
        lead = nullptr;
        row->addStretch();
        row->addWidget(MakeSymbol(factor, ""));
        row->addWidget(MakeValue(factorLabel, ""));
        grid->addWidget(line, r, 0);
        grid->addWidget(MakeSymbol(cycles, ""), r, 1, Qt::AlignRight);
        grid->addWidget(MakeValue(cyclesLabel, ""), r++, 2);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(0, 1);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(input, 1);
    boxes->addWidget(results, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(boxes, 1);
    page->addWidget(MakeButton("Button4", "&Розрахувати"), 0, Qt::AlignHCenter);
}

}  // namespace tarnelo::app
