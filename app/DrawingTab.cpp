// Tab 5 "Креслення".
#include "app/DrawingTab.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/FormRows.h"
#include "app/FormStyle.h"

namespace tarnelo::app {

namespace {

// The signatures of the title block, then the document's own entries.
constexpr FormRow kPeopleRows[] = {
    {"Розробив", "", "Edit22", Field::Edit},  {"Перевірив", "", "Edit26", Field::Edit},
    {"Т. контр.", "", "Edit21", Field::Edit}, {"Керівник", "", "Edit20", Field::Edit},
    {"Н. контр.", "", "Edit19", Field::Edit}, {"Затвердив", "", "Edit28", Field::Edit},
};

constexpr FormRow kDocumentRows[] = {
    {"Позначення документа", "", "Edit14", Field::Edit},
    {"Найменування креслення", "", "Edit18", Field::Edit},
    {"Матеріал", "", "Edit27", Field::Edit},
    {"Організація", "", "Edit24", Field::Edit},
};

constexpr FormRow kSheetRows[] = {
    {"Літ.", "", "ComboBox7", Field::Combo},     {"Маса", "", "Edit29", Field::Edit},
    {"Масштаб", "", "ComboBox10", Field::Combo}, {"Аркуш", "", "Edit31", Field::Edit},
    {"Аркушів", "", "Edit32", Field::Edit},
};

// The worm's shaft: each size empty takes the one computed from the torque and the sizes above.
constexpr std::string_view kShaftHint =
    "мм; порожнє поле — розмір, обчислений за моментом T1 і розмірами вище";
// Diameters in one column, lengths in the other: end, journals, collars.
constexpr FormRow kShaftDiameters[] = {
    {"Кінець", "d=", "Edit40", Field::Edit, kShaftHint},
    {"Цапфи", "dп=", "Edit42", Field::Edit, kShaftHint},
    {"Бурти", "dбп=", "Edit44", Field::Edit, kShaftHint},
};
constexpr FormRow kShaftLengths[] = {
    {"", "l=", "Edit41", Field::Edit, kShaftHint},
    {"", "lп=", "Edit43", Field::Edit, kShaftHint},
    {"", "lбп=", "Edit45", Field::Edit, kShaftHint},
};

QGridLayout* Column(std::span<const FormRow> rows) {
    auto* grid = new QGridLayout;
    AddRows(grid, rows);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
}

}  // namespace

DrawingTab::DrawingTab(QWidget* parent) : QWidget(parent) {
    QGroupBox* stamp = MakeGroup("Основний напис");
    auto* columns = new QHBoxLayout(stamp);
    columns->addLayout(Column(kPeopleRows), 3);
    columns->addLayout(Column(kDocumentRows), 4);
    columns->addLayout(Column(kSheetRows), 2);

    QGroupBox* requirements = MakeGroup("Технічні вимоги");
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The memo takes the height that is left, at least three lines, and asks for no more.
    memo->setMinimumHeight(60);
    memo->setFont(PlainFont());  // not the group's caption face
    memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    (new QVBoxLayout(requirements))->addWidget(memo);

    auto* storePanel = new QFrame;
    storePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPushButton* store = MakeButton("Button1", "Запам'ятати");
    store->setToolTip(QStringLiteral("Запам'ятати дані основного напису й технічні вимоги"));
    (new QVBoxLayout(storePanel))->addWidget(store);

    QGroupBox* cad = MakeGroup("Креслення");
    auto* cadButtons = new QVBoxLayout(cad);
    // The drawing commands wait for the calculation and «Запам'ятати»: their hints say so, shown
    // on the switched-off buttons too.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } drawingCommands[] = {
        {"Button2", "Накреслити",
         "Креслення колеса. Доступне після перевірочного розрахунку і натискання «Запам'ятати»."},
        {"Button7", "Накреслити черв'як",
         "Креслення черв'яка. Доступне після перевірочного розрахунку і натискання «Запам'ятати»."},
        {"Button3", "Закрити креслення", "Закрити вікно креслення."},
    };
    for (const auto& [name, caption, hint] : drawingCommands) {
        QPushButton* button = MakeButton(name, caption);
        button->setToolTip(QString::fromUtf8(hint));
        button->setFont(PlainFont());
        cadButtons->addWidget(button);
    }

    auto* commands = new QVBoxLayout;
    commands->addWidget(storePanel);
    commands->addWidget(cad);
    commands->addStretch();
    QGroupBox* shaft = MakeGroup("Вал черв'яка, мм");
    auto* shaftGrid = new QGridLayout(shaft);
    AddRows(shaftGrid, kShaftDiameters);
    AddRows(shaftGrid, kShaftLengths, 0, 3);
    shaftGrid->setRowStretch(shaftGrid->rowCount(), 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(requirements, 1);
    lower->addWidget(shaft);
    lower->addLayout(commands);

    // Names and titles are longer than numbers: these fields take the width there is.
    for (QLineEdit* edit : stamp->findChildren<QLineEdit*>()) {
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    auto* page = new QVBoxLayout(this);
    page->addWidget(stamp);
    page->addLayout(lower, 1);
}

}  // namespace tarnelo::app
