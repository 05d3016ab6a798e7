// The fixture of the desktop program's tests: the window with its services recorded, the
// helpers the tests share. The slots are defined in MainWindow*Test.cpp, one file a theme.
#pragma once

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

inline QString Label(MainWindow& w, const char* name) {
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

inline Message Msg(std::string_view t, bool beep, MessageKind kind = MessageKind::Message) {
    return {std::string(t), kind, beep};
}

// One warning, without a beep, that a value lies outside the advised range: it names the input,
// the value and the range.
inline bool OneRangeWarning(const std::vector<Message>& said, std::string_view input) {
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
    void initTestCase();
    void init();
    void cleanup();
    void startsWithOnlyTheFirstStepOn();
    void namedControlsAreTheControlTable();
    void designChecksAreShownAfterTheSizingRun();
    void bendingBasisFollowsTheSelectedRadioButton();
    void typicalRunSwitchesTheChainOnStepByStep();
    void fieldReadWhenLeftWarnsOnLeavingAndKeepsTheFocus();
    void focusGivenBackDoesNotLeaveTheOtherField();
    void numberIsReadWholeWhenTheFieldIsLeft();
    void warningDoesNotTrapTheNextClick();
    void warningStopsTheMnemonicOnce();
    void errorStopsEveryTryWithOneBox();
    void verdictsAreGreenWhenMetAndRedWhenFailed();
    void commandSpeaksInOneBox();
    void focusIsOnTheFirstInputAtStartAndAfterStartingOver();
    void rangeCheckWarnsWithoutBeepAndKeepsTheValue_data();
    void rangeCheckWarnsWithoutBeepAndKeepsTheValue();
    void stoppedStepKeepsItsLabelsAndClearsTheLaterSteps();
    void listRunsItsHandlerOnTheUsersChangeOnly();
    void moduleBoxTakesOnlyStandardModulesOnceTyped();
    void errorEscapingAHandlerIsShownAndTheProgramGoesOn();
    void homePageLinkOpensANewRequestOnEveryClick();
    void aboutWindowHasItsTextsAndReportsTheLink();
    void splashShowsTheMainWindowAtTheFirstTickOnly();
    void windowOpensWithinTheScreen();
    void everyTabFitsAtTheStartSize();
    void nothingIsClippedAndNothingMoves();
    void exitAndAboutAreSignalledToTheProgram();
    void drawingRestoresTheCursorAndSwitchesTheCloseCommandOnWhenItSucceeds();
    void closingAsksAboutUnsavedDrawingsFirst();
    void reportNobodyOpensIsNamedWithItsFolder();
    void qtTextsFollowTheLocaleFallingBackToUkrainian();
    void reportIsSavedWhereTheUserSaysAndOpened();
    void noteIsOnWithTheReportAndWritesBothFilesBesideEachOther();
    void changedInputClearsWhatDependsOnIt_data();
    void changedInputClearsWhatDependsOnIt();
    void unitsStandBesideTheFields();
    void fieldsHaveTheirOwnAccessibleNames();
};
