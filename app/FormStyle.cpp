// The look shared by all tabs.
#include "app/FormStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "calc/Quantities.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::app {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
// Dark enough to read as text on the window's grey, and told apart from the red at a glance.
const QColor kVerdictGreen(0, 128, 0);
// Numbers are short: a narrow field leaves the width to the captions.
constexpr int kNumberFieldWidth = 80;
// A list box no wider than this; its open list shows longer items whole.
constexpr int kWidestCombo = 190;
constexpr const char* kSentences = "tarneloSentences";

void SetLook(QWidget* w, int pixelSize, const QColor& colour, QPalette::ColorRole role) {
    w->setFont(FormFont(pixelSize));
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

void Name(QWidget* w, std::string_view name) {
    if (!name.empty()) w->setObjectName(Qs(name));
}

// A verdict's label is as high as the longest of its sentences needs from the start, shown or
// hidden: a verdict written in moves nothing below it.
class ConclusionLabel : public QLabel {
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override {
        int height = QLabel::heightForWidth(width);
        const QMargins m = contentsMargins();
        const int inner = width - m.left() - m.right() - 2 * margin();
        for (const QString& sentence : property(kSentences).toStringList()) {
            const QRect r = fontMetrics().boundingRect(QRect(0, 0, std::max(inner, 1), 1 << 20),
                                                       Qt::TextWordWrap, sentence);
            height = std::max(height, r.height() + m.top() + m.bottom() + 2 * margin());
        }
        return height;
    }
};

}  // namespace

QFont FormFont(int pixelSize) {
    // A condensed face keeps the long Ukrainian captions of the tabs on few lines; where it is
    // missing, the font matching falls back to the usual sans-serif face.
    QFont f(QString::fromLatin1(drawing::kFontFamily));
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

QString SymbolHtml(std::string_view marked) {
    QString html;
    for (const calc::SymbolRun& run : calc::SymbolRuns(marked)) {
        const QString text = Qs(run.text).toHtmlEscaped();
        switch (run.script) {
            case calc::Script::Normal: html += text; break;
            case calc::Script::Sub: html += QStringLiteral("<sub>") + text + QStringLiteral("</sub>"); break;
            case calc::Script::Super: html += QStringLiteral("<sup>") + text + QStringLiteral("</sup>"); break;
        }
    }
    return html;
}

QLabel* MakeSymbol(std::string_view text, std::string_view hint, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(SymbolHtml(text));
    SetLook(label, 16, kNavy, QPalette::WindowText);
    if (!hint.empty()) label->setToolTip(Qs(hint));
    return label;
}

QLabel* MakeValue(std::string_view name, std::string_view hint, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("---"), parent);
    Name(label, name);
    SetLook(label, 13, kMaroon, QPalette::WindowText);
    // Room for the usual result from the start: a number written in does not push its row.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000000,000")));
    if (!hint.empty()) label->setToolTip(Qs(hint));
    return label;
}

QLabel* MakeConclusion(std::string_view name, QWidget* parent) {
    auto* label = new ConclusionLabel(parent);
    label->setText(QStringLiteral("---"));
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

void ReserveSentences(QLabel* label, const QStringList& sentences) {
    label->setProperty(kSentences, sentences);
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->updateGeometry();
}

void FitComboToItems(QComboBox* combo) {
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    }
    // The open list shows every item whole, wider than its box where it must be.
    QAbstractItemView* view = combo->view();
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view->setMinimumWidth(std::max(view->minimumWidth(), widest + scrollBar + 24));
    // The box itself: the longest item's width it can have, up to a limit that keeps the
    // captions beside it readable; never narrower than before, so nothing moves.
    const int arrow = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    const int wanted = std::min(widest + arrow, kWidestCombo);
    if (wanted > combo->minimumWidth()) combo->setMinimumWidth(wanted);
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
    // A text longer than the box can show is read whole in the hint.
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, [combo](const QString& text) {
        const int room = combo->lineEdit() ? combo->lineEdit()->width() : combo->width();
        combo->setToolTip(combo->fontMetrics().horizontalAdvance(text) + 8 > room ? text
                                                                                  : QString());
    });
    return combo;
}

QPushButton* MakeButton(std::string_view name, std::string_view caption, QWidget* parent) {
    auto* button = new QPushButton(Qs(caption), parent);
    Name(button, name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace tarnelo::app
