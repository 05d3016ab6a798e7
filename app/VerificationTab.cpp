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

constexpr std::string_view kVerdict = "Висновок";

constexpr FormRow kTeethRows[] = {
    {"коефіцієнт", "К", "Edit7", Field::Edit, "коефіцєнт навантаження к=1,1...1,3"},
    {"- на контактну втому - розрахункове контактне напруження", "бн=", "Label53", Field::Value,
     kMpa},
    {kVerdict, "", "fcLabel138", Field::Conclusion},
    {"- при дії максимальної сили - розрахункова контактна міцність", "бнmax=", "Label54",
     Field::Value, kMpa},
    {kVerdict, "", "fcLabel142", Field::Conclusion},
    {"- на втому при згині", "бf=", "Label55", Field::Value, kMpa},
    {kVerdict, "", "fcLabel147", Field::Conclusion},
    {"- при згині максимальним навантаженням", "бfmax=", "Label56", Field::Value, kMpa},
    {kVerdict, "", "fcLabel149", Field::Conclusion},
};

constexpr FormRow kStiffnessRows[] = {
    {"Рівнодійна радиальної та колової сил на черв'як", "F=", "Label57", Field::Value, "(Н)"},
    {"Осьовий момент інерції перерізу черв'яка", "Io=", "Label58", Field::Value, "(мм*мм*мм*мм)"},
    {"Відстань між опорами черв'яка", "I=", "Label59", Field::Value, "(мм)"},
    {"модуль пружності для сталі", "Е=", "Label10", Field::Value, kMpa},
    {"Розрахункова стрілка прогину черв'яка", "у=", "Label60", Field::Value, "(мм)"},
    {"допустима стрілка прогину", "[у]=", "Label62", Field::Value, "(мм)"},
    {kVerdict, "", "fcLabel167", Field::Conclusion},
};

constexpr FormRow kHeatRows[] = {
    {"Коефіцієнт теплопередачі", "", "Edit12", Field::Edit, "(9...17) Вт/(м*м*С)"},
    {"температура середовища в якому працює передача", "", "Edit13", Field::Edit, "'С"},
    {"температура мастила", "tm=", "Label63", Field::Value, "'С"},
    {kVerdict, "", "fcLabel173", Field::Conclusion},
};

}  // namespace

VerificationTab::VerificationTab(QWidget* parent) : QWidget(parent) {
    auto* right = new QVBoxLayout;
    right->addWidget(RowsGroup("Перевірка черв'яка на жорсткість", kStiffnessRows));
    right->addWidget(RowsGroup("Тепловий розрахунок передачі", kHeatRows));
    auto* columns = new QHBoxLayout;
    columns->addWidget(RowsGroup("Розрахунок зубців черв'ячного колеса ", kTeethRows), 1);
    columns->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns, 1);
    page->addWidget(MakeButton("Button5", "&Розрахувати"), 0, Qt::AlignHCenter);
}

}  // namespace tarnelo::app
