// Tab 4 "Перевірочний розрахунок".
#include "app/VerificationTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/FormRows.h"
#include "app/FormStyle.h"

namespace tarnelo::app {

namespace {

using S = calc::DesignState;

constexpr std::string_view kVerdict = "Висновок";

constexpr FormRow Row(double S::*field, std::string_view control) {
    return QuantityRow(field, control, Field::Value);
}

constexpr FormRow kToothCheckRows[] = {
    QuantityRow(&S::KLoad, "Edit7", Field::Edit, "1,1…1,3"),
    Row(&S::SigmaH, "Label53"),
    {kVerdict, "", "fcLabel138", Field::Conclusion},
    Row(&S::SigmaHmax, "Label54"),
    {kVerdict, "", "fcLabel142", Field::Conclusion},
    Row(&S::SigmaF, "Label55"),
    {kVerdict, "", "fcLabel147", Field::Conclusion},
    Row(&S::SigmaFmax, "Label56"),
    {kVerdict, "", "fcLabel149", Field::Conclusion},
};

// Short descriptions: the quantity's words and unit are the hint.
constexpr FormRow kStiffnessRows[] = {
    TerseRow(&S::FWorm, "Label57", Field::Value, "Рівнодійна сил на черв'як"),
    TerseRow(&S::I0, "Label58", Field::Value, "Момент інерції перерізу"),
    TerseRow(&S::SupportSpan, "Label59", Field::Value, "Відстань між опорами"),
    TerseRow(&S::ESteel, "Label10", Field::Value, "Модуль пружності сталі"),
    TerseRow(&S::Deflection, "Label60", Field::Value, "Стрілка прогину черв'яка"),
    TerseRow(&S::DeflectionAllow, "Label62", Field::Value, "Допустима стрілка прогину"),
    {kVerdict, "", "fcLabel167", Field::Conclusion},
};

constexpr FormRow kHeatInputRows[] = {
    QuantityRow(&S::HeatTransferCoef, "Edit12", Field::Edit, "9…17"),
    QuantityRow(&S::AmbientTemp, "Edit13", Field::Edit),
};

constexpr FormRow kHeatResultRows[] = {
    Row(&S::OilTemp, "Label63"),
    {kVerdict, "", "fcLabel173", Field::Conclusion},
};

// The heat balance: its inputs, the base's share, fins and the fan on one line, the oil
// temperature and its verdict.
QGroupBox* HeatGroup() {
    QGroupBox* box = MakeGroup("Тепловий розрахунок передачі");
    auto* grid = new QGridLayout(box);
    int row = AddRows(grid, kHeatInputRows);
    auto* cooling = new QWidget;
    auto* line = new QHBoxLayout(cooling);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(MakeSymbol("ψ=", "частка тепла через основу: 0...0,3 (0 - бетон чи дерево, до 0,3 - металева плита)"));
    line->addWidget(MakeEdit("Edit33", "0...0,3: частка тепла, що відходить через основу (плиту, раму)"));
    line->addWidget(MakeSymbol("kр=", "ребра корпусу: 1...1,5, ребра враховують половиною їхньої площі"));
    line->addWidget(MakeEdit("Edit34", "1...1,5: 1 - без ребер; ребра враховують половиною їхньої площі"));
    auto* fan = new QCheckBox(QStringLiteral("вентилятор на валу черв'яка"));
    fan->setObjectName(QStringLiteral("CheckBox1"));
    fan->setFont(FormFont(13));
    fan->setToolTip(QStringLiteral("обдув корпусу вентилятором на валу черв'яка: Ktв за частотою обертання черв'яка"));
    line->addWidget(fan);
    line->addStretch();
    grid->addWidget(cooling, row++, 0, 1, 3);
    AddRows(grid, kHeatResultRows, row);
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(0, 1);
    return box;
}

// Under the heat balance's verdict, what would make a failed balance pass; room for it is kept
// from the start, so nothing moves when it is written.
// The text scrolls within four lines, so the tab keeps its start size.
QWidget* HeatRemedy() {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("Label69"));
    label->setWordWrap(true);
    label->setFont(FormFont(12));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* area = new QScrollArea;
    area->setWidget(label);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFixedHeight(label->fontMetrics().lineSpacing() * 4);
    return area;
}

}  // namespace

VerificationTab::VerificationTab(QWidget* parent) : QWidget(parent) {
    auto* right = new QVBoxLayout;
    right->addWidget(RowsGroup("Перевірка черв'яка на жорсткість", kStiffnessRows));
    right->addWidget(HeatGroup());
    auto* left = new QVBoxLayout;
    left->addWidget(RowsGroup("Розрахунок зубців черв'ячного колеса ", kToothCheckRows));
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns, 1);
    page->addWidget(HeatRemedy());
    page->addWidget(MakeButton("Button5", "&Розрахувати"), 0, Qt::AlignHCenter);
}

}  // namespace tarnelo::app
