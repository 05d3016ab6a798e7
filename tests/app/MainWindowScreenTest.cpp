// The desktop program's windows as they show: the home page link, the about and splash
// windows, the fit on the screen, nothing clipped, the units beside the fields.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "tests/app/MainWindowFixture.h"

void MainWindowTest::homePageLinkOpensANewRequestOnEveryClick() {
    auto* link = Control(w(), "Label28");
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opened_.size(), size_t{2});
    QCOMPARE(opened_[0], QUrl(QString::fromUtf8(tarnelo::app::kHomePageUrl)));
    QVERIFY(sink_.messages.empty());
    openSucceeds_ = false;
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(sink_.messages[0].kind, MessageKind::Error);
    QVERIFY(QString::fromStdString(sink_.messages[0].text)
                .contains(QString::fromUtf8(tarnelo::app::kHomePageUrl)));
}

void MainWindowTest::aboutWindowHasItsTextsAndReportsTheLink() {
    tarnelo::app::AboutWindow about(&w());
    QCOMPARE(about.windowTitle(), "Про програму");
    QStringList texts;
    for (QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
    for (const char* line : {"Tarnelo", "— програма", "для розрахунку", "черв'ячної передачі,",
                             "креслення черв'ячного колеса", "і пояснювальної записки.",
                             "Версія 1"}) {
        QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
    }
    QSignalSpy link(&about, &tarnelo::app::AboutWindow::linkClicked);
    about.show();
    QTest::mouseClick(Control<QLabel>(about, "Label8"), Qt::LeftButton);
    QCOMPARE(link.count(), 1);
    QVERIFY(about.isVisible());  // the window stays open
    QTest::mouseClick(Control<QPushButton>(about, "Button1"), Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

void MainWindowTest::splashShowsTheMainWindowAtTheFirstTickOnly() {
    int shown = 0;
    tarnelo::app::SplashWindow splash([&shown] { ++shown; });
    splash.show();
    QCOMPARE(shown, 0);
    splash.Timer1Timer();
    QCOMPARE(shown, 1);
    QVERIFY(splash.isHidden());
    splash.Timer1Timer();
    QCOMPARE(shown, 1);
    QCOMPARE(splash.splashTicks(), 2);
}

// The window opens within the screen, its menu and buttons on it: at 150 % on 1280 x 800 the
// start size put the menu above the screen and "Розрахувати" below it; the tabs scroll there.
void MainWindowTest::windowOpensWithinTheScreen() {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // Its menu at the top and its buttons at the bottom on the screen; wider than a screen
    // narrower than its least width, it starts at the screen's left edge.
    const QRect window = w().geometry();
    QVERIFY2(window.top() >= room.top() && window.bottom() <= room.bottom() &&
                 window.left() >= room.left() &&
                 (window.right() <= room.right() || window.width() == w().minimumSizeHint().width() ||
                  window.width() == w().minimumWidth() || window.left() == room.left()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 beyond %5x%6")
                            .arg(w().x()).arg(w().y()).arg(w().width()).arg(w().height())
                            .arg(room.width()).arg(room.height())));
}

// Every tab shows its whole content at the start size: no scroll bar, no cut-off link.
void MainWindowTest::everyTabFitsAtTheStartSize() {
    auto* tabs = w().findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        auto* area = qobject_cast<QScrollArea*>(tabs->widget(i));
        QVERIFY(area);
        QWidget* page = area->widget();
        const QSize have = area->viewport()->size();
        QSize need = page->minimumSizeHint();
        if (page->hasHeightForWidth()) {
            need.setHeight(std::max(need.height(), page->heightForWidth(have.width())));
        }
        QVERIFY2(need.width() <= have.width() && need.height() <= have.height(),
                 qPrintable(QStringLiteral("tab %1 needs %2x%3, has %4x%5")
                                .arg(i + 1)
                                .arg(need.width())
                                .arg(need.height())
                                .arg(have.width())
                                .arg(have.height())));
    }
    QVERIFY(tabs->tabBar()->sizeHint().width() <= tabs->width());
    auto* link = Control<QLabel>(w(), "Label28");
    QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) <= link->width());
}

// Every caption, value and list text is readable whole, before and after a run with the
// longest texts picked, and no control moves when values and captions change.
void MainWindowTest::nothingIsClippedAndNothingMoves() {
    auto* tabs = w().findChild<QTabWidget*>();
    auto positions = [&] {
        QMap<QString, QRect> where;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (QWidget* c : tabs->widget(i)->findChildren<QWidget*>()) {
                if (!c->objectName().isEmpty() && !qobject_cast<QLabel*>(c)) {
                    where[c->objectName()] = QRect(c->mapTo(&w(), QPoint(0, 0)), c->size());
                }
            }
        }
        return where;
    };
    auto checkReadable = [&](const char* when) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            QWidget* page = qobject_cast<QScrollArea*>(tabs->widget(i))->widget();
            const QString at = QStringLiteral("%1, tab %2: ").arg(QLatin1String(when)).arg(i + 1);
            for (QWidget* c : page->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(page)) continue;
                const QRect inPage(c->mapTo(page, QPoint(0, 0)), c->size());
                QVERIFY2(page->rect().contains(inPage),
                         qPrintable(at + c->metaObject()->className() + " " + c->objectName() +
                                    " outside the page"));
                if (auto* label = qobject_cast<QLabel*>(c); label && !label->text().isEmpty()) {
                    const QRect room = label->contentsRect();
                    // A symbol with sub- and superscripts is rich text: its layout's width.
                    const bool fits =
                        label->wordWrap()
                            ? label->heightForWidth(label->width()) <= label->height()
                        : label->textFormat() == Qt::RichText
                            ? label->minimumSizeHint().width() <= label->width()
                            : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
                    QVERIFY2(fits, qPrintable(at + "label \"" + label->text() + "\" cut"));
                }
                if (auto* combo = qobject_cast<QComboBox*>(c)) {
                    const QLineEdit* edit = combo->lineEdit();
                    QVERIFY2(edit->fontMetrics().horizontalAdvance(combo->currentText()) + 4 <=
                                 edit->width(),
                             qPrintable(at + combo->objectName() + " shows \"" +
                                        combo->currentText() + "\" cut"));
                    int widest = 0;
                    for (int k = 0; k < combo->count(); ++k) {
                        widest = std::max(widest, combo->view()->fontMetrics().horizontalAdvance(
                                                      combo->itemText(k)));
                    }
                    combo->showPopup();
                    const int room = combo->view()->viewport()->width();
                    combo->hidePopup();
                    QVERIFY2(widest < room, qPrintable(at + combo->objectName() +
                                                       " lists items cut"));
                }
            }
        }
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            QVERIFY(bar->fontMetrics().horizontalAdvance(bar->tabText(i)) <
                    bar->tabRect(i).width());
        }
    };
    checkReadable("at start");
    const QMap<QString, QRect> before = positions();
    Pick(w(), "ComboBox4", "середній рівноймовірний");
    Click(w(), "Button4");
    Pick(w(), "ComboBox2", QString::fromUtf8(tarnelo::calc::kHardenedAndTempered.data(),
                                             tarnelo::calc::kHardenedAndTempered.size()));
    Click(w(), "Button6");
    Click(w(), "Button5");
    checkReadable("after the run");
    const QMap<QString, QRect> after = positions();
    for (auto it = before.begin(); it != before.end(); ++it) {
        QVERIFY2(after.value(it.key()) == it.value(),
                 qPrintable(it.key() + " moved"));
    }
}

// Every input and result with a unit shows it once: at the end of its caption, else beside
// the field.
void MainWindowTest::unitsStandBesideTheFields() {
    for (const auto& [control, unit] : {std::pair{"Edit1", "кВт"}, {"Edit2", "рад/с"}, {"Edit4", "год"},
                                        {"Edit5", "%"}, {"Label4", "Н·м"}, {"Label14", "МПа"},
                                        {"Edit13", "°C"}, {"Label12", "МПа"}}) {
        QWidget* field = Control(w(), control);
        auto* label = w().findChild<QLabel*>(QStringLiteral("unit_") + QString::fromLatin1(control));
        // The caption in the first column of the field's row.
        QString caption;
        QWidget* placed = label ? label->parentWidget() : field;
        for (QWidget* p = placed; p && caption.isEmpty(); p = p->parentWidget()) {
            auto* grid = p->parentWidget() ? qobject_cast<QGridLayout*>(p->parentWidget()->layout()) : nullptr;
            const int index = grid ? grid->indexOf(p) : -1;
            if (index < 0) continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            if (QLayoutItem* first = grid->itemAtPosition(row, 0))
                if (auto* text = qobject_cast<QLabel*>(first->widget())) caption = text->text();
        }
        const bool inCaption = caption.endsWith(QStringLiteral(", ") + QString::fromUtf8(unit));
        QVERIFY2(inCaption != (label != nullptr), qPrintable(QString::fromLatin1(control) + ": " + caption));
        if (label) {
            QCOMPARE(label->text(), QString::fromUtf8(unit));
            QCOMPARE(label->parentWidget(), field->parentWidget());
        }
    }
}

// A screen reader names each entry field and list by its own caption, not by its group's title.
void MainWindowTest::fieldsHaveTheirOwnAccessibleNames() {
    QStringList groups;
    for (QGroupBox* group : w().findChildren<QGroupBox*>()) groups << group->title();
    int named = 0;
    for (QWidget* field : w().findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field)) continue;
        if (field->objectName().isEmpty() || qobject_cast<QComboBox*>(field->parentWidget())) continue;
        if (field->accessibleName().isEmpty()) continue;  // fields outside the rows' tables
        ++named;
        QVERIFY2(!groups.contains(field->accessibleName()), qPrintable(field->objectName()));
    }
    QVERIFY(named >= 20);
    QCOMPARE(Control(w(), "Edit1")->accessibleName(), QStringLiteral("Потужність на валу черв'яка, кВт"));
}
