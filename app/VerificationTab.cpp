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

constexpr std::string_view kMpa = "(МПа)";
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
    {"Коефіцієнт теплопередачі", "", "Edit12", Field::Edit,
     "(9...17) Вт/(м*м*С): корпус без обдуву, більші значення при добрій циркуляції повітря"},
    {"температура середовища в якому працює передача", "", "Edit13", Field::Edit, "'С"},
    {"частка тепла, що відходить через основу (плиту, раму)", "ψ=", "Edit33", Field::Edit,
     "0...0,3: 0 - корпус на бетоні чи дереві, до 0,3 - на металевій плиті або рамі"},
    {"коефіцієнт площі ребер корпусу", "kр=", "Edit34", Field::Edit,
     "1...1,5: 1 - без ребер; ребра враховують половиною їхньої площі"},
    {"вентилятор на валу черв'яка", "", "CheckBox1", Field::Check,
     "обдув корпусу вентилятором на валу черв'яка: Ktв за частотою обертання черв'яка"},
    {"площа поверхні охолодження корпусу", "A=", "Label66", Field::Value, "(м*м)"},
    {"частота обертання черв'яка", "n1=", "Label67", Field::Value, "(хв-1)"},
    {"коефіцієнт теплопередачі обдуваної частини", "Ktв=", "Label68", Field::Value,
     "Вт/(м*м*С)"},
    {"температура мастила", "tm=", "Label63", Field::Value, "'С"},
    {kVerdict, "", "fcLabel173", Field::Conclusion},
    {"", "", "Label69", Field::Note},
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
