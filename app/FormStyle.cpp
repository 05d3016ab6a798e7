// The look shared by all tabs.
#include "app/FormStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarnelo::app {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
// Dark enough to read as text on the window's grey, and told apart from the red at a glance.
const QColor kVerdictGreen(0, 128, 0);
// Numbers are short: a narrow field leaves the width to the captions.
constexpr int kNumberFieldWidth = 80;

void SetLook(QWidget* w, int pixelSize, const QColor& colour, QPalette::ColorRole role) {
    w->setFont(FormFont(pixelSize));
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

void Name(QWidget* w, std::string_view name) {
    if (!name.empty()) w->setObjectName(Qs(name));
}

}  // namespace

QFont FormFont(int pixelSize) {
    // A condensed face keeps the long Ukrainian captions of the tabs on few lines; where it is
    // missing, the font matching falls back to the usual sans-serif face.
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

QFont PlainFont() {
    // Every attribute set, so that nothing is taken over from the group box around.
    const QFont app = QApplication::font();
    QFont f(app.family());
    if (app.pixelSize() > 0) {
        f.setPixelSize(app.pixelSize());
    } else {
        f.setPointSizeF(app.pointSizeF());
    }
    f.setBold(false);
    return f;
}

QGroupBox* MakeGroup(std::string_view caption, QWidget* parent) {
    auto* box = new QGroupBox(Qs(caption), parent);
    // The caption's look; the labels and fields inside set their own font and colour.
    SetLook(box, 13, QColor(0, 128, 0), QPalette::WindowText);
    return box;
}

QLabel* MakeDescription(std::string_view text, QWidget* parent) {
    auto* label = new QLabel(Qs(text), parent);
    SetLook(label, 13, Qt::black, QPalette::WindowText);
    label->setWordWrap(true);
    return label;
}

QLabel* MakeSymbol(std::string_view text, std::string_view hint, QWidget* parent) {
    auto* label = new QLabel(Qs(text), parent);
    SetLook(label, 16, kNavy, QPalette::WindowText);
    if (!hint.empty()) label->setToolTip(Qs(hint));
    return label;
}

QLabel* MakeValue(std::string_view name, std::string_view hint, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("---"), parent);
    Name(label, name);
    SetLook(label, 13, kMaroon, QPalette::WindowText);
    if (!hint.empty()) label->setToolTip(Qs(hint));
    return label;
}

QLabel* MakeConclusion(std::string_view name, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("---"), parent);
    Name(label, name);
    SetLook(label, 13, Qt::red, QPalette::WindowText);
    label->setWordWrap(true);
    return label;
}

void SetVerdictColour(QLabel* label, bool holds) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, holds ? kVerdictGreen : QColor(Qt::red));
    label->setPalette(p);
}

QLineEdit* MakeEdit(std::string_view name, std::string_view hint, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    Name(edit, name);
    SetLook(edit, 11, kMaroon, QPalette::Text);
    edit->setMaximumWidth(kNumberFieldWidth);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (!hint.empty()) edit->setToolTip(Qs(hint));
    return edit;
}

QComboBox* MakeCombo(std::string_view name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    Name(combo, name);
    // The user may pick an item or type any text; typing neither completes nor adds items.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Wide enough for the usual item; the drop-down list shows longer ones whole.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    SetLook(combo, 11, kMaroon, QPalette::Text);
    combo->setCursor(Qt::PointingHandCursor);
    combo->lineEdit()->setCursor(Qt::IBeamCursor);
    return combo;
}

QPushButton* MakeButton(std::string_view name, std::string_view caption, QWidget* parent) {
    auto* button = new QPushButton(Qs(caption), parent);
    Name(button, name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace tarnelo::app
