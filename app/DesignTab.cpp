// Tab 3 "Проектний розрахунок": geometry, efficiency, forces and the design checks.
#include "app/DesignTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/ChecksTable.h"
#include "app/FormRows.h"
#include "app/FormStyle.h"

namespace tarnelo::app {

namespace {

constexpr std::string_view kMm = "(мм)";

constexpr FormRow kGeometryRows[] = {
    {"Ділильний діаметр черв'яка", "d1=", "Label29", Field::Value, kMm},
    {"Ділильний діаметр колеса", "d2=", "Label30", Field::Value, kMm},
    {"Діаметр вершин черв'яка", "dа1=", "Label31", Field::Value, kMm},
    {"Діаметр вершин колеса", "dа2=", "Label32", Field::Value, kMm},
    {"Діаметр западин черв'яка", "df1=", "Label33", Field::Value, kMm},
    {"Діаметр западин колеса", "df2=", "Label34", Field::Value, kMm},
    {"Міжосьова відстань", "aw=", "Label35", Field::Value, kMm},
    {"Ширина вінця колеса", "b2=", "Label38", Field::Value, kMm},
    {"Довжина нарізки черв'яка", "b1=", "Label36", Field::Value, kMm},
    {"Висота головки витка", "ha=", "Label37", Field::Value, kMm},
    {"Висота ніжки витка", "hf=", "Label22", Field::Value, kMm},
    {"Висота витка", "h=", "Label23", Field::Value, kMm},
    {"Розрахункова товщина витка", "S=", "Label24", Field::Value, kMm},
};

constexpr FormRow kMeshRows[] = {
    {"Тангенс кута підйому", "tgy=", "Label25", Field::Value},
    {"Кут підйому витка", "y=", "Label26", Field::Value, "(град)"},
    {"Швидкість ковзання", "Vs=", "Label27", Field::Value, "(м/с)"},
    {"Еквівалентне число зубців", "Zv2=", "Label46", Field::Value},
    {"ККД передачі", "кпд=", "Label47", Field::Value},
    {"Колова сила колеса,\nосьова сила черв'яка", "Ft2=Fa1=", "Label48", Field::Value, "(Н)"},
    {"Колова сила черв'яка,\nосьова сила колеса", "Ft1=Fa2=", "Label49", Field::Value, "(Н)"},
    {"Радіальна сила", "Fr1=Fr2=", "Label50", Field::Value, "(Н)"},
    {"Колова швидкість колеса", "V2=", "Label52", Field::Value, "(м/с)"},
};

}  // namespace

DesignTab::DesignTab(QWidget* parent) : QWidget(parent) {
    auto* groups = new QHBoxLayout;
    groups->addWidget(RowsGroup("Геометричні параметри", kGeometryRows), 1);
    groups->addWidget(RowsGroup("Швидкості, ККД і сили", kMeshRows), 1);
    // The design checks of the geometry, made again by the verification.
    QGroupBox* checks = MakeGroup("Перевірки");
    auto* inside = new QVBoxLayout(checks);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(new ChecksTable);
    auto* page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->addLayout(groups, 1);
    page->addWidget(checks);
}

}  // namespace tarnelo::app
