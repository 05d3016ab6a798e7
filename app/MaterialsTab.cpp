// Tab 2 "Матеріалиы".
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

namespace tarnelo::app {

namespace {

constexpr std::string_view kMm = "(мм)";

// The worm, then the wheel rim and its wear coefficient.
constexpr FormRow kMaterialRows[] = {
    {"Матеріал черв'яка", "", "ComboBox1", Field::Combo},
    {"термообробка", "", "ComboBox2", Field::Combo},
    {"твердість", "", "Label11", Field::Value, "HB після нормалізації, HRC після гартування"},
    {"Матеріал  вінця черв'ячного колеса", "", "ComboBox5", Field::Combo},
    {"спосіб відливання", "", "ComboBox6", Field::Combo},
    {"", "бB=", "Label12", Field::Value, kMpa},
    {"", "бт=", "Label13", Field::Value, kMpa},
    {"Коефіцієнт", "Сv", "Edit6", Field::Edit,
     "Коефіцієнт інтенсивності спрацювання зубців Cv=0,8...0,95", "fcLabel60", "fcLabel61"},
};

constexpr FormRow kContactRows[] = {
    {"Матеріал черв'ячного колеса", "", "", Field::None},
    {"", "", "ComboBox8", Field::Combo},
    {"", "[б]но=", "Label14", Field::Value, kMpa},
    {"", "[б]нmax=", "Label16", Field::Value, kMpa},
    {"Коефіцієнт", "Khl=", "Label18", Field::Value, "", "fcLabel65", "fcLabel66"},
    {"", "[б]н=", "Label19", Field::Value, kMpa},
};

constexpr FormRow kBendingRows[] = {
    {"", "[б]fо=", "Label15", Field::Value, kMpa},
    {"", "[б]fmax=", "Label17", Field::Value, kMpa},
    {"Коефіцієнт", "Kfl=", "Label20", Field::Value, "", "fcLabel63", "fcLabel62"},
    {"", "[б]f=", "Label21", Field::Value, kMpa},
};

// Computed values on the left, beside what is accepted or entered for them on the right; what
// each result is stands in its hint.
constexpr FormRow kSizingComputed[] = {
    {"", "aw=", "Label43", Field::Value, "Мінімальна міжосьова відстань (мм)"},
    {"", "m=", "Label41", Field::Value, "Розрахунковий модуль (мм)"},
    {"", "Z2=", "Label40", Field::Value, "Число зубців колеса"},
    {"", "qmin=", "Label42", Field::Value, "Мінімальний коефіцієнт діаметра черв'яка"},
    {"", "Uф=", "Label39", Field::Value, "Фактичне передаточне число"},
};

constexpr FormRow kSizingAccepted[] = {
    {"Приймаємо", "aw", "ComboBox11", Field::Combo, kMm},
    {"Приймаємо", "m", "ComboBox9", Field::Combo, kMm},
    {"Коефіцієнт модуля", "", "Edit10", Field::Edit, "1,5...1,7"},
    {"", "q=", "Label45", Field::Value, "Прийнятий коефіцієнт діаметра черв'яка"},
    {"", "Х=", "Label44", Field::Value, "Коефіцієнт зсуву"},
};

}  // namespace

MaterialsTab::MaterialsTab(QWidget* parent) : QWidget(parent) {
    QGroupBox* materials = RowsGroup("Матеріали черв'ячної пари", kMaterialRows);
    QGroupBox* contact = RowsGroup("Допустиме контактне напруження", kContactRows);

    QGroupBox* bending = MakeGroup("Допустиме напруження на згин");
    auto* grid = new QGridLayout(bending);
    auto* bronze = new QRadioButton(QStringLiteral("для черв'ячного колесо виготовлене з бронзи"));
    bronze->setObjectName(QStringLiteral("RadioButton1"));
    bronze->setChecked(true);
    auto* teeth = new QRadioButton(QStringLiteral("для зубців черв'ячного колеса"));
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
    variants->setToolTip(QStringLiteral("Усі варіанти передачі для навантаження вкладки 1: матеріали, Z1, q, "
                                        "коефіцієнт модуля, допустиме напруження на згин"));
    variants->setEnabled(false);
    buttons->addWidget(variants);
    buttons->addStretch(1);
    page->addLayout(buttons);
}

}  // namespace tarnelo::app
