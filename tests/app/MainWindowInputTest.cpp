// The desktop program's fields and messages: what leaving a field reads and says, warnings
// and errors, the focus, the lists and the range checks.
#include "tests/app/MainWindowFixture.h"

void MainWindowTest::fieldReadWhenLeftWarnsOnLeavingAndKeepsTheFocus() {
    Type(w(), "Edit1", "abc");
    QVERIFY(sink_.messages.empty());  // nothing is read while typing
    Leave();
    QCOMPARE(sink_.messages, std::vector<Message>{Msg("Потужність P1: «abc» — не число; має бути більше 0",
                                                      true, MessageKind::Error)});
    QCOMPARE(Focused(), Control(w(), "Edit1"));
    QCOMPARE(w().state().P1, 10.0);  // the last good value is kept, and shown
    QCOMPARE(Control<QLineEdit>(w(), "Edit1")->text(), "10");

    sink_.messages.clear();
    TypeAndLeave(w(), "Edit1", "-3");
    QCOMPARE(sink_.messages, std::vector<Message>{Msg("Потужність P1: «-3» — має бути більше 0", true,
                                                      MessageKind::Error)});
    QCOMPARE(Focused(), Control(w(), "Edit1"));
    QCOMPARE(w().state().P1, 10.0);

    sink_.messages.clear();
    TypeAndLeave(w(), "Edit1", " 12,5 ");
    QVERIFY(sink_.messages.empty());
    QCOMPARE(w().state().P1, 12.5);
}

// Two fields with bad texts: going from one to the other warns once and keeps the user in
// the first; giving the focus back is no leaving of the second.
void MainWindowTest::focusGivenBackDoesNotLeaveTheOtherField() {
    w().setText("Edit2", "xyz");
    Type(w(), "Edit1", "abc");
    QTest::mouseClick(Control(w(), "Edit2"), Qt::LeftButton);
    QCOMPARE(sink_.messages.size(), size_t{1});
    QVERIFY(sink_.messages[0].text.starts_with("Потужність P1: «abc»"));
    QCOMPARE(Focused(), Control(w(), "Edit1"));
}

// A number is read whole when the field is left, never a part of it while it is typed: a
// text that is a number only in part changes nothing, and the user stays in the field.
void MainWindowTest::numberIsReadWholeWhenTheFieldIsLeft() {
    Type(w(), "Edit4", "2o000");
    QCOMPARE(w().state().Lh, 20000.0);  // not 2, not 20
    Leave();
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(sink_.messages[0].kind, MessageKind::Error);
    QCOMPARE(Focused(), Control(w(), "Edit4"));
    QCOMPARE(Control<QLineEdit>(w(), "Edit4")->text(), "20000");
    QCOMPARE(w().state().Lh, 20000.0);

    sink_.messages.clear();
    TypeAndLeave(w(), "Edit4", QStringLiteral("30\u00A0000"));
    QVERIFY(sink_.messages.empty());
    QCOMPARE(w().state().Lh, 30000.0);

    // q "1o": refused, and the focus stays in q, not in the next field.
    TypeAndLeave(w(), "Edit8", "1o");
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(Focused(), Control(w(), "Edit8"));
    QCOMPARE(w().state().Q, 13.0);

    // An efficiency of 1,5 and a fraction of a tooth are refused, never used.
    sink_.messages.clear();
    TypeAndLeave(w(), "Edit9", "1,5");
    QCOMPARE(sink_.messages, std::vector<Message>{Msg("ККД: «1,5» — має бути більше 0 і менше 1", true,
                                                      MessageKind::Error)});
    QCOMPARE(w().state().EfficiencyInput, 0.82);
    sink_.messages.clear();
    TypeAndLeave(w(), "Edit15", "50,5");
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(Control<QLineEdit>(w(), "Edit15")->text(), "50");
    QCOMPARE(w().state().Z2, 50.0);

    // An empty field and a command from the menu: the field is read first, and the box ends
    // the command.
    sink_.messages.clear();
    Type(w(), "Edit1", "");
    Trigger(w(), "RecalculateAll");
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(Control<QLineEdit>(w(), "Edit1")->text(), "10");
    QCOMPARE(Label(w(), "Label1"), "---");  // the recalculation did not run
}

// A warning that only warns stops the user once: the next click does what it was for, and
// leaving the same text again says nothing.
void MainWindowTest::warningDoesNotTrapTheNextClick() {
    Type(w(), "Edit9", "0,9");  // outside 0,75..0,82 at U 25
    Click(w(), "Button4");
    QVERIFY(OneRangeWarning(sink_.messages, "ККД"));
    QCOMPARE(Focused(), Control(w(), "Edit9"));
    QVERIFY(!IsOn(w(), "Button6"));  // that press ended with the box

    sink_.messages.clear();
    Click(w(), "Button4");
    QVERIFY(sink_.messages.empty());
    QVERIFY(IsOn(w(), "Button6"));
    QCOMPARE(w().state().EfficiencyInput, 0.9);

    Type(w(), "Edit9", "0,9");
    Leave();
    QVERIFY(sink_.messages.empty());
    QVERIFY(Focused() != Control(w(), "Edit9"));

    // A tab switch: stopped once, done the second time.
    auto* tabs = w().findChild<QTabWidget*>();
    QTabBar* bar = tabs->tabBar();
    Type(w(), "Edit9", "0,95");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QVERIFY(OneRangeWarning(sink_.messages, "ККД"));
    QCOMPARE(tabs->currentIndex(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(tabs->currentIndex(), 1);
}

// The button's mnemonic (Alt+Р) is stopped once by a warning, like the click.
void MainWindowTest::warningStopsTheMnemonicOnce() {
    Type(w(), "Edit9", "0,9");
    const auto altEr = [this] {
        QTest::sendKeyEvent(QTest::Click, Focused(), static_cast<Qt::Key>(0x0420),
                            QStringLiteral("р"), Qt::AltModifier);
        QApplication::processEvents();
        QTest::qWait(200);  // the button's animated click
    };
    altEr();
    QVERIFY(OneRangeWarning(sink_.messages, "ККД"));
    QCOMPARE(Focused(), Control(w(), "Edit9"));
    QVERIFY(!IsOn(w(), "Button6"));
    altEr();
    QCOMPARE(sink_.messages.size(), size_t{1});
    QVERIFY(IsOn(w(), "Button6"));
}

// An error that must be mended keeps stopping the user, with one box for each try.
void MainWindowTest::errorStopsEveryTryWithOneBox() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Type(w(), "Edit9", "0");  // the field shows the value kept after each box
        sink_.messages.clear();
        Click(w(), "Button4");
        QCOMPARE(sink_.messages, std::vector<Message>{Msg("ККД: «0» — має бути більше 0 і менше 1", true,
                                                          MessageKind::Error)});
        QCOMPARE(Focused(), Control(w(), "Edit9"));
        QVERIFY(!IsOn(w(), "Button6"));
    }
}

// Met conditions read green, failed ones red; the sentence itself is the calculation's.
void MainWindowTest::verdictsAreGreenWhenMetAndRedWhenFailed() {
    Click(w(), "Button4");
    Click(w(), "Button6");
    QSet<QRgb> heatColours;
    TypeAndLeave(w(), "Edit12", "1000");  // a housing that sheds its heat
    for (const char* ambient : {"1", "150"}) {  // a cool room and a hot one
        Type(w(), "Edit13", QString::fromLatin1(ambient));
        Leave();
        Click(w(), "Button5");
        for (const tarnelo::calc::VerdictLabel& verdict : tarnelo::calc::kVerdictLabels) {
            auto* label = Control<QLabel>(w(), std::string(verdict.control).c_str());
            const QString sentence = label->text();
            const bool fails = sentence.endsWith(QString::fromUtf8(verdict.fails.data(),
                                                                   verdict.fails.size()));
            QCOMPARE(sentence, QString::fromUtf8(std::string(verdict.prefix) +
                                                 std::string(fails ? verdict.fails
                                                                   : verdict.holds)));
            const QColor colour = label->palette().color(QPalette::WindowText);
            QCOMPARE(colour, fails ? QColor(Qt::red) : QColor(0, 128, 0));
            if (verdict.control == "fcLabel173") heatColours.insert(colour.rgb());
        }
    }
    QCOMPARE(heatColours.size(), 2);  // the heat balance held in one room and failed in the other
}

// A command that has several things to say says them in one box, in their order.
void MainWindowTest::commandSpeaksInOneBox() {
    Click(w(), "Button4");
    Click(w(), "Button6");
    w().setText("Edit7", "1,5");  // outside 1,1..1,3: read again by the verification
    sink_.messages.clear();
    Click(w(), "Button5");
    QCOMPARE(sink_.messages.size(), size_t{1});
    const std::string& text = sink_.messages[0].text;
    QVERIFY(text.find("поза рекомендованим діапазоном") != std::string::npos);
    QVERIFY2(text.find(text::kContactBand) != std::string::npos, text.c_str());
    QVERIFY(IsOn(w(), "Button1"));  // the warnings did not stop it
}

void MainWindowTest::focusIsOnTheFirstInputAtStartAndAfterStartingOver() {
    QCOMPARE(Focused(), Control(w(), "Edit1"));
    Click(w(), "Button4");
    TypeAndLeave(w(), "Edit12", "15");
    // Starting over asks first; a no keeps everything.
    agree_ = false;
    Trigger(w(), "N3");
    QCOMPARE(questions_.size(), 1);
    QVERIFY(questions_[0].contains(QStringLiteral("початкових")));
    QCOMPARE(w().state().HeatTransferCoef, 15.0);
    QVERIFY(IsOn(w(), "Button6"));
    agree_ = true;
    Trigger(w(), "N3");
    QCOMPARE(w().state().HeatTransferCoef, 14.0);
    QCOMPARE(w().findChild<QTabWidget*>()->currentIndex(), 0);
    QCOMPARE(Focused(), Control(w(), "Edit1"));
    QVERIFY(sink_.messages.empty());
}

void MainWindowTest::rangeCheckWarnsWithoutBeepAndKeepsTheValue_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("outside");
    QTest::newRow("K 1,3 inside") << "Edit7"
                                  << "1,3" << false;
    QTest::newRow("K 1,31 outside") << "Edit7"
                                    << "1,31" << true;
    QTest::newRow("heat 9 inside") << "Edit12"
                                   << "9" << false;
    QTest::newRow("heat 17,5 outside") << "Edit12"
                                       << "17,5" << true;
    QTest::newRow("module coefficient 1,8 outside") << "Edit10"
                                                    << "1,8" << true;
    QTest::newRow("efficiency 0,86 at U 25 outside") << "Edit9"
                                                     << "0,86" << true;
}

void MainWindowTest::rangeCheckWarnsWithoutBeepAndKeepsTheValue() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, outside);
    const QByteArray name = field.toLatin1();
    TypeAndLeave(w(), name.constData(), typed);
    if (outside) {
        QVERIFY(OneRangeWarning(sink_.messages, tarnelo::calc::LimitOfControl(name.constData())->name));
        QCOMPARE(Focused(), Control(w(), name.constData()));
    } else {
        QVERIFY(sink_.messages.empty());
    }
}

// A step that stops keeps what it wrote before the failing formula, and nothing after it
// stands: the later steps' results go and their commands go off.
void MainWindowTest::stoppedStepKeepsItsLabelsAndClearsTheLaterSteps() {
    Click(w(), "Button4");
    Click(w(), "Button6");
    Click(w(), "Button5");
    TypeAndLeave(w(), "Edit1", "1e300");
    TypeAndLeave(w(), "Edit2", "1e-300");  // the torque T1 overflows
    sink_.messages.clear();
    Click(w(), "Button4");
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(sink_.messages[0].kind, MessageKind::Error);
    QCOMPARE(Label(w(), "Label1"), "8,2E299");
    QCOMPARE(Label(w(), "Label3"), "---");
    QCOMPARE(Label(w(), "Label30"), "---");
    QCOMPARE(Label(w(), "Label53"), "---");
    QCOMPARE(On(), QStringList{"Button4"});
}

void MainWindowTest::listRunsItsHandlerOnTheUsersChangeOnly() {
    TypeInList(w(), "ComboBox4", "важкий");
    QCOMPARE(Label(w(), "fcLabel33"), "важкого");
    QCOMPARE(w().state().KFE, 0.2);
    Pick(w(), "ComboBox4", "середній рівноймовірний");
    QCOMPARE(Label(w(), "fcLabel33"), "середнього рівноймовірного");
    // The program's own write runs no handler.
    w().setText("ComboBox4", "постійний");
    QCOMPARE(Control<QComboBox>(w(), "ComboBox4")->currentText(), "постійний");
    QCOMPARE(Label(w(), "fcLabel33"), "середнього рівноймовірного");
    QCOMPARE(w().state().KFE, 0.1);
    // Any typed text is stored as the drive kind.
    TypeInList(w(), "ComboBox3", "будь-яка");
    QCOMPARE(w().state().DriveKind, "будь-яка");
    // Replacing the list keeps the text shown.
    w().setItems("ComboBox4", {"a", "b"});
    QCOMPARE(Control<QComboBox>(w(), "ComboBox4")->currentText(), "постійний");
}

void MainWindowTest::moduleBoxTakesOnlyStandardModulesOnceTyped() {
    Click(w(), "Button4");
    Click(w(), "Button6");
    sink_.messages.clear();
    auto* module = Control<QComboBox>(w(), "ComboBox9");
    // Typing goes through "1", "12" and "12," before "12,5": nothing is said meanwhile.
    TypeInList(w(), "ComboBox9", "99999");
    QVERIFY(sink_.messages.empty());
    QTest::keyClick(module->lineEdit(), Qt::Key_Return);
    QCOMPARE(sink_.messages.size(), size_t{1});
    QCOMPARE(module->currentText(), "5");
    QCOMPARE(w().state().M, 5.0);
    // A standard module that leaves the tool shift out of -1...1: refused as well.
    sink_.messages.clear();
    TypeInList(w(), "ComboBox9", "6,3");
    QTest::keyClick(module->lineEdit(), Qt::Key_Return);
    QCOMPARE(sink_.messages.size(), size_t{1});
    QVERIFY(sink_.messages[0].text.find("колесо не можна нарізати") != std::string::npos);
    QCOMPARE(w().state().M, 5.0);
    QCOMPARE(module->currentText(), "5");
}

void MainWindowTest::errorEscapingAHandlerIsShownAndTheProgramGoesOn() {
    w().RunGuarded([] { throw std::runtime_error("Збій"); });
    QCOMPARE(sink_.messages, std::vector<Message>{Msg("Збій", false, MessageKind::Error)});
    sink_.messages.clear();
    Click(w(), "Button4");
    QCOMPARE(On(), (QStringList{"Button4", "Button6"}));
}
