// The About window "О программе".
#include "app/AboutWindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/FormStyle.h"
#include "app/HomePage.h"
#include "app/LinkLabel.h"
#include "app/SvgPicture.h"

namespace tarnelo::app {

namespace {

QLabel* Line(const QString& text, int pixelSize, const QColor& colour, bool bold = true) {
    auto* label = new QLabel(text);
    QFont f = FormFont(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Про програму"));
    setModal(true);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QHBoxLayout;
    title->addWidget(Line(QStringLiteral("Tarnelo"), 24, Qt::blue));
    title->addWidget(Line(QStringLiteral("— програма"), 19, Qt::red), 0, Qt::AlignBottom);
    title->addStretch();
    texts->addLayout(title);
    for (const char* line : {"для розрахунку", "черв'ячної передачі,",
                             "креслення черв'ячного колеса", "і пояснювальної записки."}) {
        texts->addWidget(Line(QString::fromUtf8(line), 19, Qt::red));
    }
    texts->addSpacing(16);
    texts->addWidget(Line(QStringLiteral("Версія 1"), 24, Qt::black));
    texts->addSpacing(16);
    for (const char* line : {"Автори — команда", "розробників Tarnelo", "Вільна програма",
                             "за ліцензією", "GNU GPL 3 або новішою"}) {
        texts->addWidget(Line(QString::fromUtf8(line), 24, Qt::red, false));
    }
    texts->addStretch();
    auto* link = new LinkLabel(
        QStringLiteral("Сторінка програми: ") + QString::fromUtf8(kHomePageUrl), 19);
    link->setObjectName(QStringLiteral("Label8"));
    link->fitToWidth(642 - 40);
    connect(link, &LinkLabel::clicked, this, &AboutWindow::linkClicked);

    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    auto* row = new QHBoxLayout;
    row->addWidget(new SvgPicture(QStringLiteral(":/tarnelo/about.svg"), QSize(313, 417)));
    row->addLayout(texts, 1);
    auto* inside = new QVBoxLayout(panel);
    inside->addLayout(row, 1);
    inside->addWidget(link);

    auto* close = new QPushButton(QStringLiteral("Закрити"));
    close->setObjectName(QStringLiteral("Button1"));
    QFont f = close->font();
    f.setPixelSize(19);
    f.setBold(true);
    close->setFont(f);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* page = new QVBoxLayout(this);
    page->addWidget(panel, 1);
    page->addWidget(close, 0, Qt::AlignHCenter);
    resize(642, 511);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace tarnelo::app
