// Tab 2 "Матеріали".
#include "app/MaterialsTab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/FormRows.h"
#include "app/FormStyle.h"
#include "calc/Catalogue.h"

namespace tarnelo::app {

namespace {

constexpr std::string_view kMm = "(мм)";
using S = calc::DesignState;

// A row whose step shows or hides its description and symbol with the field.
constexpr FormRow Shown(FormRow row, std::string_view descriptionName, std::string_view symbolName) {
    row.descriptionName = descriptionName;
    row.symbolName = symbolName;
    return row;
}

// A result whose words stand in its hint: the symbol and the value only.
template <typename Value>
constexpr FormRow Brief(Value S::*field, std::string_view control) {
    FormRow row = QuantityRow(field, control, Field::Value);
    row.hint = row.description;
    row.description = {};
    row.unit = {};
    return row;
}

template <typename Value>
constexpr FormRow Terse(Value S::*field, std::string_view control, Field kind,
                        std::string_view description) {
    return TerseRow(field, control, kind, description);
}

// The worm, then the wheel rim and its wear coefficient.
constexpr FormRow kMaterialRows[] = {
    QuantityRow(&S::WormMaterial, "ComboBox1", Field::Combo),
    QuantityRow(&S::HeatTreatment, "ComboBox2", Field::Combo, {}, "термообробка"),
    QuantityRow(&S::WormHardness, "Label11", Field::Value, {}, "твердість"),
    QuantityRow(&S::WheelMaterial, "ComboBox5", Field::Combo, {}, "Матеріал вінця колеса"),
    QuantityRow(&S::CastingMethod, "ComboBox6", Field::Combo, {}, "спосіб відливання"),
    Brief(&S::SigmaB, "Label12"),
    Brief(&S::SigmaT, "Label13"),
    Shown(Terse(&S::Cv, "Edit6", Field::Edit, "Коефіцієнт"), "fcLabel60", "fcLabel61"),
};

constexpr FormRow kContactRows[] = {
    // The kind's list under its caption, as wide as the group: the rows below may widen their
    // columns once their values are written, and the list stays where it is.
    {calc::QuantityOf(&S::BronzeKind).words, "", "", Field::None},
    {"", "", "ComboBox8", Field::Combo},
    QuantityRow(&S::SigmaH0, "Label14", Field::Value, {}, "основне"),
    QuantityRow(&S::SigmaHmaxAllow, "Label16", Field::Value, {}, "граничне"),
    Shown(Terse(&S::KHL, "Label18", Field::Value, "Коефіцієнт"), "fcLabel65", "fcLabel66"),
    QuantityRow(&S::SigmaHAllow, "Label19", Field::Value, {}, "допустиме"),
};

constexpr FormRow kBendingRows[] = {
    QuantityRow(&S::SigmaF0, "Label15", Field::Value, {}, "основне"),
    QuantityRow(&S::SigmaFmaxAllow, "Label17", Field::Value, {}, "граничне"),
    Shown(Terse(&S::KFL, "Label20", Field::Value, "Коефіцієнт"), "fcLabel63", "fcLabel62"),
    QuantityRow(&S::SigmaFAllow, "Label21", Field::Value, {}, "допустиме"),
};

// Computed values on the left, beside what is accepted or entered for them on the right; what
// each result is stands in its hint.
constexpr FormRow kSizingComputed[] = {
    Brief(&S::AwMin, "Label43"), Brief(&S::MCalc, "Label41"), Brief(&S::Z2, "Label40"),
    Brief(&S::QMin, "Label42"), Brief(&S::UActual, "Label39"),
};

constexpr FormRow kSizingAccepted[] = {
    Terse(&S::AwStd, "ComboBox11", Field::Combo, "Приймаємо"),
    Terse(&S::M, "ComboBox9", Field::Combo, "Приймаємо"),
    QuantityRow(&S::ModuleCoef, "Edit10", Field::Edit, "1,5…1,7"),
    Brief(&S::QAccepted, "Label45"),
    Brief(&S::X, "Label44"),
};

}  // namespace

MaterialsTab::MaterialsTab(QWidget* parent) : QWidget(parent) {
    QGroupBox* materials = RowsGroup("Матеріали черв'ячної пари", kMaterialRows);
    QGroupBox* contact = RowsGroup("Допустиме контактне напруження", kContactRows);

    QGroupBox* bending = MakeGroup("Допустиме напруження згину");
    auto* grid = new QGridLayout(bending);
    auto* bronze = new QRadioButton(Qs(calc::kBendingBases[0].text));
    bronze->setObjectName(QStringLiteral("RadioButton1"));
    bronze->setChecked(true);
    auto* teeth = new QRadioButton(Qs(calc::kBendingBases[1].text));
    teeth->setObjectName(QStringLiteral("RadioButton2"));
    for (QRadioButton* radio : {bronze, teeth}) {
        QFont f = FormFont(12);
        f.setBold(false);
        radio->setFont(f);
        QPalette p = radio->palette();
        p.setColor(QPalette::WindowText, Qt::black);  // not the group's green
        radio->setPalette(p);
    }
    AddRows(grid, kBendingRows, 2);
    grid->addWidget(bronze, 0, 0, 1, 3);
    grid->addWidget(teeth, 1, 0, 1, 3);
    grid->setRowStretch(grid->rowCount(), 1);

    QGroupBox* sizing = MakeGroup("Міжосьова відстань і модуль");
    grid = new QGridLayout(sizing);
    AddRows(grid, kSizingComputed);
    AddRows(grid, kSizingAccepted, 0, 3);
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnMinimumWidth(3, 8);
    // The series hold short numbers.
    for (QComboBox* series : sizing->findChildren<QComboBox*>())
        series->setMinimumContentsLength(5);

    auto* left = new QVBoxLayout;
    left->addWidget(materials);
    left->addWidget(contact);
    auto* right = new QVBoxLayout;
    right->addWidget(bending);
    right->addWidget(sizing);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns, 1);
    // Beside the sizing: the search through every gear of the load.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MakeButton("Button6", "&Розрахувати"));
    QPushButton* variants = MakeButton("VariantsButton", "Варіанти…");
    variants->setToolTip(QStringLiteral("Усі варіанти передачі для навантаження вкладки 1: матеріали, z1, q, "
                                        "коефіцієнт модуля, допустиме напруження згину"));
    variants->setEnabled(false);
    buttons->addWidget(variants);
    buttons->addStretch(1);
    page->addLayout(buttons);
}

}  // namespace tarnelo::app
