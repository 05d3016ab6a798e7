// The desktop program driven as a person drives it: typing, leaving fields, picking, clicking.
// Messages go to a recorder; no modal box is ever opened. This file: the window set up for
// each test, the chain of commands from the start to the drawing, what a changed input clears.
#include "tests/app/MainWindowFixture.h"
#include "tests/app/WindowTests.h"

void MainWindowTest::initTestCase() {
    tarnelo::app::InitResources();
}

void MainWindowTest::init() {
    sink_.messages.clear();
    opened_.clear();
    openSucceeds_ = true;
    tarnelo::app::WindowServices services;
    services.messages = &sink_;
    services.openUrl = [this](const QUrl& url) {
        opened_.push_back(url);
        return openSucceeds_;
    };
    services.documentsFolder = documents_.path().toStdString();
    drawingApp_ = {};
    services.drawingApp = &drawingApp_;
    // A user's own templates: the drawing commands pass them on.
    services.templates = {.wheel = "/sheets/tarnelo.dxf", .worm = "/sheets/tarnelo-worm.dxf"};
    keepDrawings_ = false;
    asked_ = 0;
    services.confirmDrawingsClosed = [this] {
        ++asked_;
        return !keepDrawings_;
    };
    questions_.clear();
    agree_ = true;
    services.confirm = [this](const QString& question) {
        questions_ << question;
        return agree_;
    };
    proposed_.clear();
    choice_.clear();
    offered_.clear();
    services.chooseDocumentFile = [this](tarnelo::app::WindowServices::Document, const QString& suggested) {
        proposed_ << suggested;
        return choice_.isNull() ? suggested : choice_;
    };
    services.offerToOpen = [this](const QString& text) {
        offered_ << text;
        return true;
    };
    services.settingsFile = documents_.filePath(QStringLiteral("settings.ini"));
    QFile::remove(services.settingsFile);
    window_ = std::make_unique<MainWindow>(std::move(services));
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MainWindowTest::cleanup() {
    window_.reset();
}

void MainWindowTest::startsWithOnlyTheFirstStepOn() {
    QCOMPARE(On(), QStringList{"Button4"});
    QVERIFY(IsOn(w(), "N3") && IsOn(w(), "N5") && IsOn(w(), "N6"));
    QCOMPARE(w().findChild<QTabWidget*>()->currentIndex(), 0);
    QCOMPARE(Control<QLineEdit>(w(), "Edit12")->text(), "14");
    QCOMPARE(Control<QLineEdit>(w(), "Edit13")->text(), "23");
    QCOMPARE(w().state().HeatTransferCoef, 14.0);
    QCOMPARE(w().state().AmbientTemp, 23.0);
    QCOMPARE(Label(w(), "Label1"), "---");
    QVERIFY(sink_.messages.empty());
    QVERIFY(Control(w(), "fcLabel138")->isHidden());
}

// The window's named controls are the control table's, each of its kind.
void MainWindowTest::namedControlsAreTheControlTable() {
    using tarnelo::calc::ControlKind;
    for (const tarnelo::calc::Control& c : tarnelo::calc::kControls) {
        const QString name = QString::fromUtf8(c.name.data(), qsizetype(c.name.size()));
        QObject* o = w().findChild<QObject*>(name);
        QVERIFY2(o, qPrintable(name));
        bool kind = false;
        switch (c.kind) {
            case ControlKind::Edit: kind = qobject_cast<QLineEdit*>(o); break;
            case ControlKind::List: kind = qobject_cast<QComboBox*>(o); break;
            case ControlKind::Memo: kind = qobject_cast<QPlainTextEdit*>(o); break;
            case ControlKind::Radio: kind = qobject_cast<QRadioButton*>(o); break;
            case ControlKind::Check: kind = qobject_cast<QCheckBox*>(o); break;
            case ControlKind::Label:
            case ControlKind::Link: kind = qobject_cast<QLabel*>(o); break;
            case ControlKind::Button: kind = qobject_cast<QPushButton*>(o); break;
            case ControlKind::MenuItem: kind = qobject_cast<QAction*>(o); break;
            case ControlKind::Tabs: kind = qobject_cast<QTabWidget*>(o); break;
        }
        QVERIFY2(kind, qPrintable(name + " is not of its kind"));
    }
    // Every name of the form's own kind (Qt names its inner parts otherwise).
    static const QRegularExpression formName(
        QStringLiteral("^(Edit|ComboBox|Label|fcLabel|Button|RadioButton|Memo|N|PageControl)\\d+$"));
    for (QObject* o : w().findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (!formName.match(name).hasMatch()) continue;
        QVERIFY2(tarnelo::calc::IsControl(name.toStdString()), qPrintable(name + " is not in the table"));
    }
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w().text("Lable19"));
}

// The design checks fill their group on tab 3 after the sizing run: green when met, red
// when not, the sentence as the hint; "&Спочатку" clears them.
void MainWindowTest::designChecksAreShownAfterTheSizingRun() {
    QCOMPARE(Label(w(), "CheckName1"), "---");
    Type(w(), "Edit9", "0,75");  // an efficiency 12,6 % below the one the angles give
    Click(w(), "Button4");
    Click(w(), "Button6");
    QCOMPARE(Label(w(), "CheckName1"), "Ширина вінця колеса");
    QCOMPARE(Label(w(), "CheckValue1"), "b2 = 56,25 мм");
    QCOMPARE(Label(w(), "CheckLimit1"), "≤ 0,75·da1 = 56,25 мм");
    QCOMPARE(Label(w(), "CheckVerdict1"), "виконується");
    const auto colour = [this](const char* name) {
        return Control<QLabel>(w(), name)->palette().color(QPalette::WindowText);
    };
    QCOMPARE(colour("CheckVerdict1"), QColor(0, 128, 0));
    QCOMPARE(Label(w(), "CheckVerdict6"), "не виконується");
    QCOMPARE(colour("CheckVerdict6"), QColor(192, 0, 0));
    QVERIFY(Control(w(), "CheckValue6")->toolTip().endsWith("і повторіть розрахунок."));
    QCOMPARE(Label(w(), "CheckName7"), "Самогальмування");
    QCOMPARE(Label(w(), "CheckVerdict7"), "не самогальмівна");

    Trigger(w(), "N3");
    QCOMPARE(Label(w(), "CheckName1"), "---");
    QCOMPARE(Label(w(), "CheckVerdict1"), "");
    QVERIFY(Control(w(), "CheckValue6")->toolTip().isEmpty());
}

// The bending basis follows the radio button the user selects.
void MainWindowTest::bendingBasisFollowsTheSelectedRadioButton() {
    QCOMPARE(w().state().BendingBasis, "bronze");
    auto* teeth = Control<QRadioButton>(w(), "RadioButton2");
    ShowTabOf(w(), teeth);
    QTest::mouseClick(teeth, Qt::LeftButton);
    QCOMPARE(w().state().BendingBasis, "teeth");
    auto* bronze = Control<QRadioButton>(w(), "RadioButton1");
    bronze->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(bronze, Qt::Key_Space);
    QCOMPARE(w().state().BendingBasis, "bronze");
}

void MainWindowTest::typicalRunSwitchesTheChainOnStepByStep() {
    // Leaving the gear ratio proposes the numbers of threads and teeth.
    TypeAndLeave(w(), "Edit3", "20");
    QCOMPARE(Label(w(), "Label9"), "2");
    QCOMPARE(Control<QLineEdit>(w(), "Edit15")->text(), "40");
    QCOMPARE(Control(w(), "Edit9")->toolTip(), "0,75...0,82");
    TypeAndLeave(w(), "Edit3", "25");
    QCOMPARE(Control<QLineEdit>(w(), "Edit15")->text(), "50");
    QCOMPARE(w().state().Z2, 50.0);

    Click(w(), "Button4");
    QCOMPARE(Label(w(), "Label1"), "8,2");
    QCOMPARE(Label(w(), "Label2"), "12");
    QCOMPARE(Label(w(), "Label3"), "33,333");
    QCOMPARE(Label(w(), "Label4"), "683,333");
    QCOMPARE(Label(w(), "Label5"), "1025");
    QCOMPARE(Label(w(), "Label6"), "11,362");
    QCOMPARE(Label(w(), "Label7"), "1375098,7");
    QCOMPARE(Label(w(), "Label8"), "6875493,5");
    auto* grades = Control<QComboBox>(w(), "ComboBox5");
    QCOMPARE(grades->count(), 2);
    QCOMPARE(grades->itemText(0), "БрО10Н1Ф1");
    QCOMPARE(grades->currentText(), "БрО10Ф1");  // the shown text stays
    QVERIFY(!Control(w(), "Edit6")->isHidden());
    QCOMPARE(On(), (QStringList{"Button4", "Button6"}));

    // Materials: the rim grade offers its casting methods; the choice is stored.
    Pick(w(), "ComboBox5", "БрО10Ф1");
    QCOMPARE(Control<QComboBox>(w(), "ComboBox6")->count(), 2);
    Pick(w(), "ComboBox6", "у землю");
    QCOMPARE(w().state().CastingMethod, "у землю");
    Pick(w(), "ComboBox2", "гартування з відпусканням");
    QCOMPARE(Label(w(), "Label11"), "45 HRC");

    Click(w(), "Button6");
    QCOMPARE(Label(w(), "Label12"), "230");
    QVERIFY(Label(w(), "Label29") != "---");  // tab 3 filled by the same pass
    QCOMPARE(On(), (QStringList{"Button4", "Button6", "Button5"}));

    Click(w(), "Button5");
    QVERIFY(!Control(w(), "fcLabel138")->isHidden());
    QVERIFY(Label(w(), "fcLabel173").startsWith("Температурна умова роботи "));
    QCOMPARE(On(), (QStringList{"Button4", "Button6", "Button5", "Button1", "N8", "N4"}));

    Click(w(), "Button1");
    QCOMPARE(w().state().StampDocumentCode, "ВЕЛКО.ДМ.");
    QCOMPARE(On(), (QStringList{"Button4", "Button6", "Button5", "Button1", "N8", "N4",
                                "Button2", "Button7", "N9"}));
    // Tab 5 shows the shaft sizes an empty entry takes; a given end moves the journals.
    Control<QTabWidget>(w(), "PageControl1")->setCurrentIndex(4);
    QCOMPARE(Control<QLineEdit>(w(), "Edit40")->placeholderText(), "21");
    QCOMPARE(Control<QLineEdit>(w(), "Edit42")->placeholderText(), "30");
    TypeAndLeave(w(), "Edit40", "28");
    QCOMPARE(Control<QLineEdit>(w(), "Edit42")->placeholderText(), "35");
    TypeAndLeave(w(), "Edit40", "");
    for (const Message& m : sink_.messages) QVERIFY(m.kind != MessageKind::Error);

    // "&Спочатку" switches the chain off, clears the results and shows tab 1.
    Trigger(w(), "N3");
    QCOMPARE(On(), QStringList{"Button4"});
    QCOMPARE(w().findChild<QTabWidget*>()->currentIndex(), 0);
    for (const char* label :
         {"Label1", "Label8", "Label19", "Label29", "Label53", "fcLabel138"}) {
        QCOMPARE(Label(w(), label), "---");
    }
    QVERIFY(Control(w(), "fcLabel138")->isHidden());  // the verdicts go with their results
}

// Every input of tabs 1, 2 and 4 after a full run: the results that depend on it go, with
// the commands that would use them; those before it stay. No document can be made from
// what is left, and "Перерахувати все" brings the whole run back.
void MainWindowTest::changedInputClearsWhatDependsOnIt_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");  // empty: the list's next item is picked
    QTest::addColumn<int>("clearedFrom");  // 0 load, 1 sizing, 2 verification, 3 nothing
    QTest::newRow("P1") << "Edit1" << "11" << 0;
    QTest::newRow("P1 the same") << "Edit1" << "10" << 3;
    QTest::newRow("w1") << "Edit2" << "310" << 0;
    QTest::newRow("U") << "Edit3" << "50" << 0;  // 20 leaves no gear a tool can cut with q 13
    QTest::newRow("Lh") << "Edit4" << "25 000" << 0;
    QTest::newRow("overload") << "Edit5" << "160" << 0;
    QTest::newRow("q") << "Edit8" << "12,5" << 0;
    QTest::newRow("efficiency") << "Edit9" << "0,8" << 0;
    QTest::newRow("load mode") << "ComboBox4" << "" << 0;
    QTest::newRow("drive") << "ComboBox3" << "" << 0;
    QTest::newRow("steel") << "ComboBox1" << "" << 1;
    QTest::newRow("treatment") << "ComboBox2" << "" << 1;
    QTest::newRow("rim grade") << "ComboBox5" << "" << 1;
    // The bronze kind follows the grade: its list holds the grade's kind alone.
    QTest::newRow("module coefficient") << "Edit10" << "1,4" << 1;
    QTest::newRow("bending basis") << "RadioButton2" << "" << 1;
    QTest::newRow("module refused") << "ComboBox9" << "" << 3;  // no other module keeps x in -1...1
    QTest::newRow("K") << "Edit7" << "1,2" << 2;
    QTest::newRow("Kt") << "Edit12" << "15" << 2;
    QTest::newRow("ambient") << "Edit13" << "30" << 2;
}

void MainWindowTest::changedInputClearsWhatDependsOnIt() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, clearedFrom);
    const QByteArray name = control.toLatin1();
    auto fullRun = [this] {
        Click(w(), "Button4");
        Click(w(), "Button6");
        Click(w(), "Button5");
        Click(w(), "Button1");
    };
    fullRun();
    QVERIFY(IsOn(w(), "N4") && IsOn(w(), "N11") && IsOn(w(), "Button2"));
    if (auto* radio = w().findChild<QRadioButton*>(control)) {
        ShowTabOf(w(), radio);
        QTest::mouseClick(radio, Qt::LeftButton);
    } else if (auto* combo = w().findChild<QComboBox*>(control); combo && typed.isEmpty()) {
        int next = 0;
        while (combo->itemText(next) == combo->currentText()) ++next;
        Pick(w(), name.constData(), combo->itemText(next));
    } else {
        TypeAndLeave(w(), name.constData(), typed);
    }
    // A result of each step: P2, d2 and σH with the first verdict.
    const QString load = Label(w(), "Label1"), sizing = Label(w(), "Label30"),
                  verification = Label(w(), "Label53");
    QCOMPARE(load == "---", clearedFrom <= 0);
    QCOMPARE(sizing == "---", clearedFrom <= 1);
    QCOMPARE(verification == "---", clearedFrom <= 2);
    QCOMPARE(Control(w(), "fcLabel138")->isHidden(), clearedFrom <= 2);
    // The heat balance's remedies go with the balance (they outlived it, naming 140 °C).
    QCOMPARE(Control(w(), "Label69")->isHidden(), clearedFrom <= 2);
    QCOMPARE(IsOn(w(), "Button6"), clearedFrom > 0);
    QCOMPARE(IsOn(w(), "VariantsButton"), clearedFrom > 0);
    QCOMPARE(IsOn(w(), "Button5"), clearedFrom > 1);
    for (const char* command : {"N4", "N11", "Button1", "Button2", "N9"}) {
        QCOMPARE(IsOn(w(), command), clearedFrom > 2);
    }
    // The tab of the next step carries the mark.
    auto* tabs = w().findChild<QTabWidget*>();
    const int nextTab = clearedFrom == 0 ? 0 : clearedFrom == 1 ? 1 : clearedFrom == 2 ? 3 : -1;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QCOMPARE(tabs->tabBar()->tabTextColor(tab).isValid(), tab == nextTab);
    }
    // The documents' commands refuse mixed results even when reached.
    if (clearedFrom <= 2) {
        sink_.messages.clear();
        w().setEnabled("N4", true);
        w().setEnabled("N9", true);
        Trigger(w(), "N4");
        Trigger(w(), "N11");
        Trigger(w(), "N9");
        QCOMPARE(sink_.messages.size(), size_t{3});
        for (const Message& m : sink_.messages) QCOMPARE(m.kind, MessageKind::Error);
        QVERIFY(proposed_.isEmpty() && opened_.empty() && drawingApp_.calls.empty());
    }
    // One command runs the steps again.
    sink_.messages.clear();
    Trigger(w(), "RecalculateAll");
    QVERIFY(IsOn(w(), "N4") && IsOn(w(), "N11") && IsOn(w(), "Button2"));
    QVERIFY(Label(w(), "Label53") != "---");
    for (int tab = 0; tab < tabs->count(); ++tab) QVERIFY(!tabs->tabBar()->tabTextColor(tab).isValid());
    if (control == "ComboBox9") QCOMPARE(w().state().M, Control<QComboBox>(w(), "ComboBox9")->currentText().replace(',', '.').toDouble());
}

TARNELO_WINDOW_TEST(MainWindowTest);
#include "moc_MainWindowFixture.cpp"
