// The variants window driven as a person drives it: the search after the load step, the table,
// its filters, and a candidate taken into the main window.
#include <bit>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "app/Resources.h"
#include "app/VariantsWindow.h"
#include "calc/NumberForms.h"
#include "tests/app/FormDriver.h"
#include "tests/app/RecordingSink.h"
#include "tests/app/WindowTests.h"
#include "tests/drawing/RecordingDrawingApp.h"

using tarnelo::app::Click;
using tarnelo::app::Control;
using tarnelo::app::IsOn;
using tarnelo::app::MainWindow;
using tarnelo::app::RecordingSink;
using tarnelo::app::TypeAndLeave;
using tarnelo::app::VariantsModel;
using tarnelo::app::VariantsWindow;

namespace {

// Runs the search for variants through the real windows and checks what reaches the main window.
// For each test init() builds a fresh MainWindow and cleanup() destroys it; Search() does the load
// step and waits for the table. A test then picks a row of the view, maps it through the filter to
// the model, copies its Variant and takes it, and CheckTaken() compares the main window with that
// copy. Most numbers are compared as text, in the form NumberText gives them.
QString Shown(double value) { return QString::fromStdString(tarnelo::calc::NumberText(value)); }

}  // namespace

class VariantsWindowTest : public QObject {
    Q_OBJECT

private:
    RecordingSink sink_;
    QStringList questions_;  // asked before what the user set is lost
    // One folder for the whole class: init() does not renew it, so a file saved by one test is
    // still there for the next.
    QTemporaryDir documents_;
    tarnelo::drawing::RecordingDrawingApp drawingApp_;
    // Declared last and so destroyed first: the window holds pointers to the recorders above and a
    // callback that captures this object.
    std::unique_ptr<MainWindow> window_;

    MainWindow& w() { return *window_; }

    // The load step with the power given, then "Варіанти…", until the search has finished.
    VariantsWindow& Search(const QString& power) {
        // The power is typed with a decimal comma, as in "0,5". Failures here end the whole
        // program through qFatal, because a method that returns a reference cannot leave by
        // QVERIFY's plain return.
        TypeAndLeave(w(), "Edit1", power);
        Click(w(), "Button4");
        auto* button = Control<QPushButton>(w(), "VariantsButton");
        if (!button->isEnabled()) qFatal("the variants button is off after the load step");
        button->click();
        VariantsWindow* variants = w().variantsWindow();
        if (!variants) qFatal("no variants window");
        // The spy can be made only once the window exists, which is after the click. It therefore
        // relies on the signal coming later from the event loop and not during click() itself;
        // wait() allows it 60 seconds.
        QSignalSpy finished(variants, &VariantsWindow::searchFinished);
        if (!finished.wait(60000)) qFatal("the search did not finish");
        return *variants;
    }

    // The main window shows exactly the row of the candidate taken.
    void CheckTaken(const tarnelo::calc::Variant& v) {
        // The state is compared as numbers, where QCOMPARE allows doubles a tiny relative
        // difference; the widgets below must match to the character. A failed check leaves only
        // this method: the caller goes on, but the test still counts as failed.
        const auto& s = w().state();
        QCOMPARE(s.Aw, v.Aw);
        QCOMPARE(s.M, v.M);
        QCOMPARE(s.X, v.X);
        QCOMPARE(s.OilTemp, v.OilTemp);
        QCOMPARE(Control<QLabel>(w(), "Label9")->text(), QString::number(v.Z1));
        QCOMPARE(Control<QLineEdit>(w(), "Edit15")->text(), Shown(v.Z2));
        QCOMPARE(Control<QLineEdit>(w(), "Edit8")->text(), Shown(v.Q));
        QCOMPARE(Control<QComboBox>(w(), "ComboBox5")->currentText(), QString::fromUtf8(tarnelo::calc::GradeOf(v)));
        QCOMPARE(Control<QComboBox>(w(), "ComboBox6")->currentText(), QString::fromUtf8(tarnelo::calc::CastingOf(v)));
        QCOMPARE(Control<QComboBox>(w(), "ComboBox1")->currentText(), QString::fromUtf8(tarnelo::calc::SteelOf(v)));
        QCOMPARE(Control<QComboBox>(w(), "ComboBox9")->currentText(), Shown(v.M));
        // The radio button stands for one value of bending: it must be on for 1 and off for any
        // other.
        QCOMPARE(Control<QRadioButton>(w(), "RadioButton2")->isChecked(), v.bending == 1);
        QCOMPARE(Control<QLabel>(w(), "Label35")->text(), Shown(v.Aw));
        QCOMPARE(Control<QLabel>(w(), "Label44")->text(), Shown(v.X));
        QCOMPARE(Control<QLabel>(w(), "Label32")->text(), Shown(v.Da2));
        QCOMPARE(Control<QLabel>(w(), "Label38")->text(), Shown(v.B2));
        QCOMPARE(Control<QLabel>(w(), "Label47")->text(), Shown(v.Efficiency));
        QCOMPARE(Control<QLabel>(w(), "Label63")->text(), Shown(v.OilTemp));
        QVERIFY(IsOn(w(), "Button1"));  // the verification ran
    }

private slots:
    void initTestCase() { tarnelo::app::InitResources(); }

    // QtTest calls this before each test, so messages, questions and the drawing recorder start
    // empty and no test sees the window of another.
    void init() {
        sink_.messages.clear();
        tarnelo::app::WindowServices services;
        services.messages = &sink_;
        services.openUrl = [](const QUrl&) { return true; };
        services.documentsFolder = documents_.path().toStdString();
        drawingApp_ = {};
        services.drawingApp = &drawingApp_;
        questions_.clear();
        // Agrees to everything and keeps the question, so a test can check both that it was asked
        // and what it said.
        services.confirm = [this](const QString& question) {
            questions_ << question;
            return true;
        };
        window_ = std::make_unique<MainWindow>(std::move(services));
        window_->show();
        // Keyboard focus works only in an active window, and the tests type into fields and leave
        // them.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Runs after failed tests too, and drops the window while the recorders it points to still
    // exist.
    void cleanup() { window_.reset(); }

    void offUntilTheLoadStepAndAfterAReset() {
        // The button and the action are two ways to the same window, so they must go on and off
        // together.
        auto* button = Control<QPushButton>(w(), "VariantsButton");
        auto* action = Control<QAction>(w(), "VariantsAction");
        QVERIFY(!button->isEnabled() && !action->isEnabled());
        Click(w(), "Button4");
        QVERIFY(button->isEnabled() && action->isEnabled());
        Control<QAction>(w(), "N3")->trigger();
        QVERIFY(!button->isEnabled() && !action->isEnabled());
    }

    void doubleClickTakesTheRowIntoTheTabs() {
        VariantsWindow& variants = Search(QStringLiteral("0,5"));
        QTableView& view = variants.view();
        QVERIFY(view.model()->rowCount() > 0);
        // With the filters untouched the view shows just the valid candidates, which is why its
        // row count equals validCount() and not the size of the table.
        QCOMPARE(std::size_t(view.model()->rowCount()), variants.model().table()->validCount());
        // The third row, by a double-click on it.
        const QModelIndex third = view.model()->index(2, VariantsModel::Aw);
        // The view's row 2 can be another row in the model, since the filter hides and sorts rows;
        // mapToSource() finds it. The copy keeps the values as they were before the row was taken.
        // The search has to give at least three rows for this.
        const tarnelo::calc::Variant v = variants.model().variant(variants.filter().mapToSource(third).row());
        QVERIFY(v.valid());
        sink_.messages.clear();  // the load step's note on the rim grade
        // visualRect() is in the coordinates of the viewport, so the clicks below go to the
        // viewport and not to the view.
        const QPoint at = view.visualRect(third).center();
        // A person's double-click begins with a plain click, so one is sent first.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
        CheckTaken(v);
        // A valid row is taken without any message.
        QVERIFY(sink_.messages.empty());
    }

    void aChangeOfTheLoadMakesTheTableOutOfDateUntilSearchedAgain() {
        VariantsWindow& variants = Search(QStringLiteral("0,5"));
        auto* take = Control<QPushButton>(variants, "VariantsTake");
        auto* rerun = Control<QPushButton>(variants, "VariantsRerun");
        // isHidden() and not !isVisible(): it tells whether the button itself was hidden, whatever
        // the state of the window around it.
        QVERIFY(take->isEnabled() && !variants.stale() && rerun->isHidden());
        // Taking a row writes its threads, teeth and q on tab 1: no change of the load.
        take->click();
        QVERIFY(!variants.stale());
        // From 0,5 to 0,6: a real change of the load, unlike the fields written by taking a row.
        TypeAndLeave(w(), "Edit1", QStringLiteral("0,6"));
        QVERIFY(variants.stale());
        QVERIFY(!take->isEnabled());
        QVERIFY(Control<QLabel>(variants, "VariantsSummary")->text().contains(QStringLiteral("застаріла")));
        // Here the window already exists, so the spy can be set up before the click and cannot
        // miss the signal.
        QSignalSpy finished(&variants, &VariantsWindow::searchFinished);
        rerun->click();
        QVERIFY(finished.wait(60000));
        QVERIFY(!variants.stale() && take->isEnabled() && rerun->isHidden());
    }

    void takeButtonTakesAFailedRowWithItsReasons() {
        VariantsWindow& variants = Search(QStringLiteral("0,5"));
        Control<QCheckBox>(variants, "VariantsShowAll")->setChecked(true);
        QTableView& view = variants.view();
        // With the box ticked, failed candidates are shown too, so the view has as many rows as
        // the whole table.
        QCOMPARE(std::size_t(view.model()->rowCount()), variants.model().table()->rows.size());
        // A row that fails without stopping: its reasons are in its last column.
        int row = -1;
        // The condition row < 0 ends the loop at the first match; if nothing matches, row stays -1
        // and the check below fails.
        for (int r = 0; r < view.model()->rowCount() && row < 0; ++r) {
            const auto& v = variants.model().variant(variants.filter().mapToSource(view.model()->index(r, 0)).row());
            if (!v.valid() && !v.fails(tarnelo::calc::kFailureStopped)) row = r;
        }
        QVERIFY(row >= 0);
        const QModelIndex index = view.model()->index(row, VariantsModel::Failed);
        QVERIFY(!index.data().toString().isEmpty());
        view.setCurrentIndex(index);
        const tarnelo::calc::Variant v = variants.model().variant(variants.filter().mapToSource(index).row());
        Control<QPushButton>(variants, "VariantsTake")->click();
        // Taking a failing row asks first, naming what it fails.
        QCOMPARE(questions_.size(), 1);
        // The failures are a set of bits, and countr_zero gives the number of the lowest one set:
        // for binary 110 it is 1, so the question must contain FailureName(1).
        QVERIFY2(questions_[0].contains(QString::fromStdString(tarnelo::calc::FailureName(
                     std::countr_zero(v.failures)))),
                 qPrintable(questions_[0]));
        CheckTaken(v);
    }

    // A row of other threads than the ratio proposes (two): taken, saved and opened again, the
    // design keeps its threads (the file keeps them by its teeth) and its expected efficiency.
    void takenRowOfOtherThreadsSurvivesADesignFile() {
        VariantsWindow& variants = Search(QStringLiteral("0,5"));
        Control<QCheckBox>(variants, "VariantsShowAll")->setChecked(true);
        QTableView& view = variants.view();
        int row = -1;
        for (int r = 0; r < view.model()->rowCount() && row < 0; ++r) {
            const auto& v = variants.model().variant(variants.filter().mapToSource(view.model()->index(r, 0)).row());
            // Whether the row is valid does not matter here, only that it did not stop and has
            // other than two threads.
            if (!v.fails(tarnelo::calc::kFailureStopped) && v.Z1 != 2) row = r;
        }
        QVERIFY(row >= 0);
        const QModelIndex index = view.model()->index(row, VariantsModel::Aw);
        view.setCurrentIndex(index);
        const tarnelo::calc::Variant v = variants.model().variant(variants.filter().mapToSource(index).row());
        Control<QPushButton>(variants, "VariantsTake")->click();
        CheckTaken(v);
        // The expected efficiency typed on the form is a value of its own, apart from the computed
        // one that CheckTaken() compares with Label47.
        QCOMPARE(Control<QLineEdit>(w(), "Edit9")->text(), Shown(v.EfficiencyInput));
        const QString path = documents_.filePath(QStringLiteral("four-threads.tarnelo"));
        QVERIFY(w().SaveDesign(path));
        QVERIFY(w().OpenDesign(path));
        CheckTaken(v);
    }

    void filtersAndSortingByNumber() {
        VariantsWindow& variants = Search(QStringLiteral("0,5"));
        Control<QCheckBox>(variants, "VariantsShowAll")->setChecked(true);
        QAbstractItemModel* shown = variants.view().model();
        // Counted with failed rows shown, as the base that the filters must reduce.
        const int all = shown->rowCount();
        // The smallest centre distance of the table and the lowest oil temperature at it as the
        // limits.
        double leastAw = 1e9, mostAw = 0, leastOil = 1e9;
        // The limits are derived from the table itself, so the test does not depend on particular
        // results. Stopped candidates are left out of both loops.
        for (const auto& v : variants.model().table()->rows) {
            if (v.fails(tarnelo::calc::kFailureStopped)) continue;
            leastAw = std::min(leastAw, v.Aw);
            mostAw = std::max(mostAw, v.Aw);
        }
        for (const auto& v : variants.model().table()->rows) {
            // Only rows within the centre distance limit count. If the smallest Aw were 100.3, the
            // limit would be 101 and the oil temperature would be the lowest among rows up to 101,
            // so at least one row passes both filters.
            if (!v.fails(tarnelo::calc::kFailureStopped) && v.Aw <= std::ceil(leastAw)) leastOil = std::min(leastOil, v.OilTemp);
        }
        // Makes sure the limit cuts something off; otherwise belowAw could not be less than all.
        QVERIFY(mostAw > std::ceil(leastAw));
        auto* maxAw = Control<QDoubleSpinBox>(variants, "VariantsMaxAw");
        maxAw->setValue(std::ceil(leastAw));
        // Read back because a spin box rounds to its decimals and keeps to its range; the rows are
        // held against the limit really in force.
        const double limitAw = maxAw->value();
        const int belowAw = shown->rowCount();
        QVERIFY(belowAw > 0 && belowAw < all);
        Control<QDoubleSpinBox>(variants, "VariantsMaxOilTemp")->setValue(std::ceil(leastOil));
        QVERIFY(shown->rowCount() > 0 && shown->rowCount() <= belowAw);
        for (int r = 0; r < shown->rowCount(); ++r) {
            // The sort role gives the number behind the cell, not the text shown in it.
            QVERIFY(shown->index(r, VariantsModel::Aw).data(VariantsModel::kSortRole).toDouble() <= limitAw);
            QVERIFY(shown->index(r, VariantsModel::OilTemp).data(VariantsModel::kSortRole).toDouble() <=
                    std::ceil(leastOil));
        }
        // Zero switches the limit off, so the count must return to that of the centre distance
        // limit alone.
        Control<QDoubleSpinBox>(variants, "VariantsMaxOilTemp")->setValue(0);  // any
        QCOMPARE(shown->rowCount(), belowAw);
        // Sorted by the rim mass as numbers, not as texts ("10" after "9").
        variants.view().sortByColumn(VariantsModel::RimMass, Qt::AscendingOrder);
        // Comparing each row with the one before is enough to prove the order; equal masses are
        // allowed.
        for (int r = 1; r < shown->rowCount(); ++r) {
            QVERIFY(shown->index(r - 1, VariantsModel::RimMass).data(VariantsModel::kSortRole).toDouble() <=
                    shown->index(r, VariantsModel::RimMass).data(VariantsModel::kSortRole).toDouble());
        }
    }

    void noValidCandidateLeavesAnEmptyTableAndASentence() {
        // 90 kW: no housing of the series sheds the heat, even with a fan.
        VariantsWindow& variants = Search(QStringLiteral("90"));
        QCOMPARE(variants.view().model()->rowCount(), 0);
        // The sentence begins with "None of the", so the user is told why the table is empty.
        QVERIFY(Control<QLabel>(variants, "VariantsSummary")->text().startsWith(QStringLiteral("Жоден із ")));
    }
};

TARNELO_WINDOW_TEST(VariantsWindowTest);
#include "VariantsWindowTest.moc"
