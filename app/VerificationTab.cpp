// Tab 4 "Перевірочний розрахунок".
#include "app/VerificationTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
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

constexpr FormRow kTeethRows[] = {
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

constexpr FormRow kHeatRows[] = {
    QuantityRow(&S::HeatTransferCoef, "Edit12", Field::Edit, "9…17"),
    QuantityRow(&S::AmbientTemp, "Edit13", Field::Edit),
    Row(&S::OilTemp, "Label63"),
    {kVerdict, "", "fcLabel173", Field::Conclusion},
};

}  // namespace

VerificationTab::VerificationTab(QWidget* parent) : QWidget(parent) {
    auto* right = new QVBoxLayout;
    right->addWidget(RowsGroup("Перевірка черв'яка на жорсткість", kStiffnessRows));
    right->addWidget(RowsGroup("Тепловий розрахунок передачі", kHeatRows));
    auto* columns = new QHBoxLayout;
    columns->addWidget(RowsGroup("Розрахунок зубців черв'ячного колеса", kTeethRows), 1);
    columns->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns, 1);
    page->addWidget(MakeButton("Button5", "&Розрахувати"), 0, Qt::AlignHCenter);
}

}  // namespace tarnelo::app
