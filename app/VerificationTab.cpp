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

constexpr FormRow kHeatInputRows[] = {
    {"Коефіцієнт теплопередачі", "", "Edit12", Field::Edit,
     "(9...17) Вт/(м*м*С): корпус без обдуву, більші значення при добрій циркуляції повітря"},
    {"температура середовища в якому працює передача", "", "Edit13", Field::Edit, "'С"},
};

constexpr FormRow kHeatResultRows[] = {
    {"температура мастила", "tm=", "Label63", Field::Value, "'С"},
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
    left->addWidget(RowsGroup("Розрахунок зубців черв'ячного колеса ", kTeethRows));
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns, 1);
    page->addWidget(HeatRemedy());
    page->addWidget(MakeButton("Button5", "&Розрахувати"), 0, Qt::AlignHCenter);
}

}  // namespace tarnelo::app
