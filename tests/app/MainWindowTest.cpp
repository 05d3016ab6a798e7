// The desktop program driven as a person drives it: typing, leaving fields, picking, clicking.
// Messages go to a recorder; no modal box is ever opened.
#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/AboutWindow.h"
#include "app/HomePage.h"
#include "app/MainWindow.h"
#include "app/Resources.h"
#include "app/SplashWindow.h"
#include "app/Translations.h"
#include "calc/Catalogue.h"
#include "calc/Controls.h"
#include "calc/ResultLabels.h"
#include "calc/InputLimits.h"
#include "calc/Steps.h"
#include "tests/app/FormDriver.h"
#include "tests/app/RecordingSink.h"
#include "tests/drawing/RecordingDrawingApp.h"

using tarnelo::app::Click;
using tarnelo::app::Control;
using tarnelo::app::IsOn;
using tarnelo::app::Leave;
using tarnelo::app::MainWindow;
using tarnelo::app::Pick;
using tarnelo::app::ShowTabOf;
using tarnelo::app::RecordingSink;
using tarnelo::app::Trigger;
using tarnelo::app::Type;
using tarnelo::app::TypeAndLeave;
using tarnelo::app::TypeInList;
using tarnelo::calc::Message;
using tarnelo::calc::MessageKind;
namespace text = tarnelo::calc::text;

namespace {

// The commands of the chain and whether each is on.
constexpr const char* kChain[] = {"Button4", "Button6", "Button5", "Button1", "N8",    "N4",
                                  "Button2", "Button7", "N9",      "Button3", "N10"};

QString Label(MainWindow& w, const char* name) {
    return Control<QLabel>(w, name)->text();
}

}  // namespace

namespace tarnelo::calc {
// Messages named in a failed comparison.
inline char* toString(const std::vector<Message>& messages) {
    QString all;
    for (const Message& m : messages) {
        all += QStringLiteral("[%1%2%3] ")
                   .arg(QString::fromStdString(m.text), m.beep ? QStringLiteral(" +beep") : QString(),
                        m.kind == MessageKind::Error ? QStringLiteral(" error") : QString());
    }
    return qstrdup(all.toUtf8().constData());
}
}  // namespace tarnelo::calc

namespace {

Message Msg(std::string_view t, bool beep, MessageKind kind = MessageKind::Message) {
    return {std::string(t), kind, beep};
}

// One warning, without a beep, that a value lies outside the advised range: it names the input,
// the value and the range.
bool OneRangeWarning(const std::vector<Message>& said, std::string_view input) {
    return said.size() == 1 && !said[0].beep && said[0].kind == MessageKind::Message &&
           said[0].text.starts_with(std::string(input) + " = ") &&
           said[0].text.find("поза рекомендованим діапазоном") != std::string::npos;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    RecordingSink sink_;
    std::vector<QUrl> opened_;
    bool openSucceeds_ = true;
    QTemporaryDir documents_;
    std::unique_ptr<MainWindow> window_;
    tarnelo::drawing::RecordingDrawingApp drawingApp_;
    // The answer to the question about unsaved drawings, and how often it was asked.
    bool keepDrawings_ = false;
    int asked_ = 0;
    // The questions asked before what the user set is lost, and the answer to them.
    QStringList questions_;
    bool agree_ = true;
    // Where the documents were proposed and chosen to be saved; an empty choice cancels.
    QStringList proposed_;
    QString choice_;
    QStringList offered_;  // the texts that offered to open a written document

    MainWindow& w() {
        return *window_;
    }

    // The chain commands that are on, in the order of kChain.
    QStringList On() {
        QStringList on;
        for (const char* c : kChain) {
            if (IsOn(w(), c)) on << QString::fromLatin1(c);
        }
        return on;
    }

    QWidget* Focused() {
        return QApplication::focusWidget();
    }

private slots:
    void initTestCase() {
        tarnelo::app::InitResources();
    }

    void init() {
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
        services.templatePath = "/sheets/tarnelo.dxf";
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

    void cleanup() {
        window_.reset();
    }

    void startsWithOnlyTheFirstStepOn() {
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
    void namedControlsAreTheControlTable() {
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
    void designChecksAreShownAfterTheSizingRun() {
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
    void bendingBasisFollowsTheSelectedRadioButton() {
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

    void typicalRunSwitchesTheChainOnStepByStep() {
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

    void fieldReadWhenLeftWarnsOnLeavingAndKeepsTheFocus() {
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
    void focusGivenBackDoesNotLeaveTheOtherField() {
        w().setText("Edit2", "xyz");
        Type(w(), "Edit1", "abc");
        QTest::mouseClick(Control(w(), "Edit2"), Qt::LeftButton);
        QCOMPARE(sink_.messages.size(), size_t{1});
        QVERIFY(sink_.messages[0].text.starts_with("Потужність P1: «abc»"));
        QCOMPARE(Focused(), Control(w(), "Edit1"));
    }

    // A number is read whole when the field is left, never a part of it while it is typed: a
    // text that is a number only in part changes nothing, and the user stays in the field.
    void numberIsReadWholeWhenTheFieldIsLeft() {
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
    void warningDoesNotTrapTheNextClick() {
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
    void warningStopsTheMnemonicOnce() {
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
    void errorStopsEveryTryWithOneBox() {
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
    void verdictsAreGreenWhenMetAndRedWhenFailed() {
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
    void commandSpeaksInOneBox() {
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

    void focusIsOnTheFirstInputAtStartAndAfterStartingOver() {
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

    void rangeCheckWarnsWithoutBeepAndKeepsTheValue_data() {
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
    void rangeCheckWarnsWithoutBeepAndKeepsTheValue() {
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
    void stoppedStepKeepsItsLabelsAndClearsTheLaterSteps() {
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

    void listRunsItsHandlerOnTheUsersChangeOnly() {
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

    void moduleBoxTakesOnlyStandardModulesOnceTyped() {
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

    void errorEscapingAHandlerIsShownAndTheProgramGoesOn() {
        w().RunGuarded([] { throw std::runtime_error("Збій"); });
        QCOMPARE(sink_.messages, std::vector<Message>{Msg("Збій", false, MessageKind::Error)});
        sink_.messages.clear();
        Click(w(), "Button4");
        QCOMPARE(On(), (QStringList{"Button4", "Button6"}));
    }

    void homePageLinkOpensANewRequestOnEveryClick() {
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

    void aboutWindowHasItsTextsAndReportsTheLink() {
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

    void splashShowsTheMainWindowAtTheFirstTickOnly() {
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
    void windowOpensWithinTheScreen() {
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
    void everyTabFitsAtTheStartSize() {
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
    void nothingIsClippedAndNothingMoves() {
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

    void exitAndAboutAreSignalledToTheProgram() {
        QSignalSpy about(&w(), &MainWindow::aboutRequested);
        QSignalSpy closed(&w(), &MainWindow::closed);
        Trigger(w(), "N5");
        QCOMPARE(about.count(), 1);
        Trigger(w(), "N6");
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w().isVisible());
    }

    void drawingRestoresTheCursorAndSwitchesTheCloseCommandOnWhenItSucceeds() {
        Click(w(), "Button4");
        Click(w(), "Button6");
        Click(w(), "Button5");
        Click(w(), "Button1");
        sink_.messages.clear();

        drawingApp_.failingCall = "AddDocument";
        Trigger(w(), "N9");
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(sink_.messages.size(), size_t{1});
        QCOMPARE(sink_.messages[0].kind, MessageKind::Error);
        QVERIFY(!IsOn(w(), "Button3") && !IsOn(w(), "N10"));

        drawingApp_.failingCall.reset();
        Click(w(), "Button2");
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(drawingApp_.sentTexts.size(), size_t{1});
        QVERIFY(drawingApp_.calls.back() == "SendCommand");
        QVERIFY(IsOn(w(), "Button3") && IsOn(w(), "N10"));

        // The worm's sheet: a second document, from the worm's template beside the wheel's.
        Click(w(), "Button7");
        QCOMPARE(drawingApp_.sentTexts.size(), size_t{2});
        QVERIFY(std::find(drawingApp_.calls.begin(), drawingApp_.calls.end(),
                          "AddDocument(/sheets/tarnelo-worm.dxf)") != drawingApp_.calls.end());
        QVERIFY(drawingApp_.lastText().find("Черв'як") != std::string::npos);
        // A shaft size is read whole as its entry is left: a text that is no size above zero
        // is refused with one box, and the entry shows the size it had.
        TypeAndLeave(w(), "Edit40", "28");
        for (const char* bad : {"двадцять", "0", "28 мм"}) {
            sink_.messages.clear();
            TypeAndLeave(w(), "Edit40", bad);
            QCOMPARE(sink_.messages.size(), size_t{1});
            QCOMPARE(sink_.messages[0].kind, MessageKind::Error);
            QCOMPARE(Control<QLineEdit>(w(), "Edit40")->text(), QString("28"));
        }
        sink_.messages.clear();
        Click(w(), "Button7");
        QCOMPARE(drawingApp_.sentTexts.size(), size_t{3});
        QVERIFY(sink_.messages.empty());

        Trigger(w(), "N10");
        QCOMPARE(drawingApp_.calls.back(), "Quit");
    }

    // Every way out of the drawings asks first; keeping them stops it.
    void closingAsksAboutUnsavedDrawingsFirst() {
        keepDrawings_ = true;
        QSignalSpy closed(&w(), &MainWindow::closed);
        Trigger(w(), "N6");
        QVERIFY(!w().close());
        QCOMPARE(asked_, 2);
        QCOMPARE(closed.count(), 0);
        QVERIFY(w().isVisible());
        drawingApp_.calls.clear();
        w().setEnabled("N10", true);  // as after a drawing
        Trigger(w(), "N10");
        QCOMPARE(asked_, 3);
        QVERIFY(drawingApp_.calls.empty());  // the drawing application was not told to quit
        keepDrawings_ = false;
        Trigger(w(), "N10");
        QCOMPARE(drawingApp_.calls.back(), "Quit");
        Trigger(w(), "N6");
        QCOMPARE(closed.count(), 1);
    }

    // Nothing opens the report: it is written all the same, the message says where, and asked
    // to open it, the window says that no program does.
    void reportNobodyOpensIsNamedWithItsFolder() {
        Click(w(), "Button4");
        Click(w(), "Button6");
        Click(w(), "Button5");
        sink_.messages.clear();
        openSucceeds_ = false;
        Trigger(w(), "N4");
        QCOMPARE(opened_.size(), size_t{1});
        const QFileInfo file(opened_.at(0).toLocalFile());
        QVERIFY(file.exists());
        QCOMPARE(offered_.size(), 1);
        QVERIFY2(offered_[0].contains(file.fileName()) && offered_[0].contains(file.absolutePath()),
                 qPrintable(offered_[0]));
        QCOMPARE(sink_.messages.size(), size_t{1});
        QVERIFY(QString::fromStdString(sink_.messages[0].text).contains(QStringLiteral("не знайдено програми")));
    }

    // Qt's own buttons speak the user's language; Ukrainian where it has none.
    void qtTextsFollowTheLocaleFallingBackToUkrainian() {
        QCOMPARE(tarnelo::app::InstallQtTranslations(QLocale(QLocale::C)), "uk");
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), "Скасувати");
        QCOMPARE(tarnelo::app::InstallQtTranslations(QLocale(QLocale::German)), "de");
    }

    // The report goes where the user says: the name proposed from the designation, the folder
    // of the last document remembered; a cancel writes nothing.
    void reportIsSavedWhereTheUserSaysAndOpened() {
        Click(w(), "Button4");
        Click(w(), "Button6");
        Click(w(), "Button5");
        sink_.messages.clear();
        choice_ = QString();  // take the proposal
        Trigger(w(), "N4");
        QCOMPARE(proposed_.size(), 1);
        QCOMPARE(proposed_[0], QDir(documents_.path()).filePath(QStringLiteral("ВЕЛКО.ДМ. розрахунок.xlsx")));
        QCOMPARE(opened_.size(), size_t{1});
        QCOMPARE(opened_[0].toLocalFile(), proposed_[0]);
        QVERIFY(QFile::exists(proposed_[0]));
        // Elsewhere, then the next proposal is in that folder.
        QDir(documents_.path()).mkdir(QStringLiteral("звіти"));
        choice_ = documents_.filePath(QStringLiteral("звіти/мій звіт"));
        Trigger(w(), "N4");
        QVERIFY(QFile::exists(choice_ + ".xlsx"));
        choice_ = QStringLiteral("");  // cancelled
        Trigger(w(), "N4");
        QCOMPARE(QFileInfo(proposed_.last()).absolutePath(), documents_.filePath(QStringLiteral("звіти")));
        QCOMPARE(opened_.size(), size_t{2});
        QVERIFY(sink_.messages.empty());
    }

    // The note follows the report's command: off until a verification, off again after a reset;
    // it writes the PDF and the ODT side by side where the user says, and opens the PDF.
    void noteIsOnWithTheReportAndWritesBothFilesBesideEachOther() {
        QVERIFY(!IsOn(w(), "N11"));
        Click(w(), "Button4");
        Click(w(), "Button6");
        QVERIFY(!IsOn(w(), "N11"));
        Click(w(), "Button5");
        QVERIFY(IsOn(w(), "N11"));
        sink_.messages.clear();
        choice_ = documents_.filePath(QStringLiteral("записка.pdf"));
        Trigger(w(), "N11");
        QCOMPARE(sink_.messages.size(), size_t{0});
        QVERIFY(proposed_.last().endsWith(QStringLiteral("ВЕЛКО.ДМ. пояснювальна записка.pdf")));
        QCOMPARE(opened_.size(), size_t{1});
        QCOMPARE(opened_[0].toLocalFile(), choice_);
        QFile file(choice_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(QFile::exists(documents_.filePath(QStringLiteral("записка.odt"))));
        Trigger(w(), "N3");
        QVERIFY(!IsOn(w(), "N11"));
    }

    // Every input of tabs 1, 2 and 4 after a full run: the results that depend on it go, with
    // the commands that would use them; those before it stay. No document can be made from
    // what is left, and "Перерахувати все" brings the whole run back.
    void changedInputClearsWhatDependsOnIt_data() {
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
    void changedInputClearsWhatDependsOnIt() {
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

    // Every input and result with a unit shows it once: at the end of its caption, else beside
    // the field.
    void unitsStandBesideTheFields() {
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
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
