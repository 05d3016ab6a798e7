// Tab 3 "Проєктний розрахунок": geometry, efficiency, forces and the design checks.
#include "app/DesignTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/ChecksTable.h"
#include "app/FormRows.h"
#include "app/FormStyle.h"

namespace tarnelo::app {

namespace {

using S = calc::DesignState;

// Short descriptions: the tab's columns are narrow; the quantity's words and unit are the hint.
constexpr FormRow Row(double S::*field, std::string_view control, std::string_view description) {
    // Both tables build their rows here, so each row shares the kind Field::Value. Being
    // constexpr, the tables are fixed at compile time.
    return TerseRow(field, control, Field::Value, description);
}

// Each row ties one member of the state to the name of the control that shows it. The names don't
// follow the row order (Label38 stands before Label36), so never derive one from a row's position.
constexpr FormRow kGeometryRows[] = {
    Row(&S::D1, "Label29", "Ділильний діаметр черв'яка"),
    Row(&S::D2, "Label30", "Ділильний діаметр колеса"),
    Row(&S::Da1, "Label31", "Діаметр вершин черв'яка"),
    Row(&S::Da2, "Label32", "Діаметр вершин колеса"),
    Row(&S::Df1, "Label33", "Діаметр западин черв'яка"),
    Row(&S::Df2, "Label34", "Діаметр западин колеса"),
    Row(&S::Aw, "Label35", "Міжосьова відстань"),
    Row(&S::B2, "Label38", "Ширина вінця колеса"),
    Row(&S::B1, "Label36", "Довжина нарізки черв'яка"),
    Row(&S::Ha, "Label37", "Висота головки витка"),
    Row(&S::Hf, "Label22", "Висота ніжки витка"),
    Row(&S::H, "Label23", "Висота витка"),
    Row(&S::S, "Label24", "Розрахункова товщина витка"),
};

// Two captions name a pair of forces because, in a worm gear with crossed shafts, the tangential
// force on one member is the axial force on the other; one value serves both.
constexpr FormRow kMeshRows[] = {
    Row(&S::TanGamma, "Label25", "Тангенс кута підйому"),
    Row(&S::Gamma, "Label26", "Кут підйому витка"),
    Row(&S::Vs, "Label27", "Швидкість ковзання"),
    Row(&S::Zv2, "Label46", "Еквівалентне число зубців"),
    Row(&S::Efficiency, "Label47", "ККД передачі"),
    Row(&S::Ft2, "Label48", "Колова сила колеса,\nосьова сила черв'яка"),
    Row(&S::Ft1, "Label49", "Колова сила черв'яка,\nосьова сила колеса"),
    Row(&S::Fr, "Label50", "Радіальна сила"),
    Row(&S::V2, "Label52", "Колова швидкість колеса"),
};

}  // namespace

// Only lays out the widgets and fills in no values. Widgets made here without a parent get one
// when their layout is attached to the tab, which then deletes them.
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
    // Only this row stretches: spare height goes to the two groups, while the checks below keep
    // the height they ask for.
    page->addLayout(groups, 1);
    page->addWidget(checks);
}

}  // namespace tarnelo::app
