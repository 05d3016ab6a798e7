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

constexpr FormRow Row(double S::*field, std::string_view control) {
    return QuantityRow(field, control, Field::Value);
}

constexpr FormRow kGeometryRows[] = {
    Row(&S::D1, "Label29"),  Row(&S::D2, "Label30"),  Row(&S::Da1, "Label31"),
    Row(&S::Da2, "Label32"), Row(&S::Df1, "Label33"), Row(&S::Df2, "Label34"),
    Row(&S::Aw, "Label35"),  Row(&S::B2, "Label38"),  Row(&S::B1, "Label36"),
    Row(&S::Ha, "Label37"),  Row(&S::Hf, "Label22"),  Row(&S::H, "Label23"),
    Row(&S::S, "Label24"),
};

constexpr FormRow kMeshRows[] = {
    Row(&S::TanGamma, "Label25"), Row(&S::Gamma, "Label26"), Row(&S::Vs, "Label27"),
    Row(&S::Zv2, "Label46"),      Row(&S::Efficiency, "Label47"), Row(&S::Ft2, "Label48"),
    Row(&S::Ft1, "Label49"),      Row(&S::Fr, "Label50"),   Row(&S::V2, "Label52"),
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
