// Design files in the window: opening replays as the batch command does, saving keeps the work,
// unsaved changes are asked about, bad files change nothing.
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/MainWindow.h"
#include "app/Resources.h"
#include "calc/DesignState.h"
#include "tests/app/FormDriver.h"
#include "tests/app/RecordingSink.h"
#include "tests/app/WindowTests.h"
#include "tests/drawing/RecordingDrawingApp.h"

using tarnelo::app::MainWindow;
using tarnelo::app::RecordingSink;
using tarnelo::app::WindowServices;
namespace fs = std::filesystem;

namespace {

// Every field of the state as text, the doubles to the last bit.
std::vector<std::string> Fields(const tarnelo::calc::DesignState& s) {
    std::vector<std::string> fields;
    tarnelo::calc::ForEachField(
        s,
        [&](std::string_view n, const double& v) {
            std::ostringstream out;
            out.precision(17);
            out << n << '=' << v;
            fields.push_back(out.str());
        },
        [&](std::string_view n, const std::int32_t& v) {
            fields.push_back(std::string(n) + '=' + std::to_string(v));
        },
        [&](std::string_view n, const std::string& v) { fields.push_back(std::string(n) + '=' + v); });
    return fields;
}

// The first field that differs, for the failure message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) return a[i] + " / " + b[i];
    }
    return a.size() == b.size() ? std::string() : std::string("sizes differ");
}

std::string ReadAll(const QString& path) {
    std::stringstream buffer;
    buffer << std::ifstream(path.toStdString(), std::ios::binary).rdbuf();
    return buffer.str();
}

}  // namespace

class DesignFileWindowTest : public QObject {
    Q_OBJECT

private:
    RecordingSink sink_;
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    tarnelo::drawing::RecordingDrawingApp drawingApp_;
    WindowServices::UnsavedAnswer answer_ = WindowServices::UnsavedAnswer::Cancel;
    QString chosen_;
    int asked_ = 0;

    MainWindow& w() { return *window_; }

    void makeWindow() {
        WindowServices services;
        services.messages = &sink_;
        services.openUrl = [](const QUrl&) { return true; };
        services.documentsFolder = dir_.path().toStdString();
        services.drawingApp = &drawingApp_;
        services.chooseDesignFile = [this](WindowServices::FileDialog, const QString&) {
            return chosen_;
        };
        services.askUnsavedChanges = [this](const QString&) {
            ++asked_;
            return answer_;
        };
        services.settingsFile = dir_.filePath(QStringLiteral("settings.ini"));
        services.examplesFolder = QStringLiteral(TARNELO_EXAMPLES);
        window_ = std::make_unique<MainWindow>(std::move(services));
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    QAction* Action(const char* name) { return tarnelo::app::Control<QAction>(w(), name); }

private slots:
    void initTestCase() { tarnelo::app::InitResources(); }

    void init() {
        sink_.messages.clear();
        asked_ = 0;
        answer_ = WindowServices::UnsavedAnswer::Cancel;
        QFile::remove(dir_.filePath(QStringLiteral("settings.ini")));
        makeWindow();
    }

    void cleanup() {
        answer_ = WindowServices::UnsavedAnswer::Discard;
        window_.reset();
    }

    void fileMenuComesFirst() {
        const QList<QAction*> bar = w().menuBar()->actions();
        QCOMPARE(bar.first()->text(), QStringLiteral("&Файл"));  // Alt+Ф opens it
        QCOMPARE(Action("FileNew")->text(), QStringLiteral("&Новий"));
        QCOMPARE(Action("FileOpen")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(Action("FileSave")->shortcut(), QKeySequence(QKeySequence::Save));
        QVERIFY(w().windowTitle().startsWith(QStringLiteral("Без назви[*]")));
    }

    // Every item is in a menu, the documents, printing and quitting in "Файл"; every mnemonic
    // letter of a menu is its own.
    void menusHoldEveryItem() {
        QStringList titles;
        for (QAction* a : w().menuBar()->actions()) {
            QVERIFY2(a->menu(), qPrintable(a->text()));
            titles << a->text().remove(QLatin1Char('&'));
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("Файл"), QStringLiteral("Розрахунок"),
                                      QStringLiteral("Креслення"), QStringLiteral("Довідка")}));
        QMenu* file = w().menuBar()->actions().first()->menu();
        for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "N4", "N11", "FilePrintDrawing", "N6"}) {
            QVERIFY2(file->actions().contains(Action(name)), name);
        }
        QCOMPARE(Action("N6")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        for (QAction* bar : w().menuBar()->actions()) {
            QSet<QChar> letters;
            for (QAction* a : bar->menu()->actions()) {
                const qsizetype at = a->text().indexOf(QLatin1Char('&'));
                if (a->isSeparator() || at < 0) continue;
                const QChar letter = a->text().at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
                letters.insert(letter);
            }
        }
    }

    // "Відкрити приклад" lists the example designs and opens them.
    void examplesOpenFromTheMenu() {
        QMenu* examples = tarnelo::app::Control<QMenu>(w(), "FileExamples");
        QStringList names;
        for (QAction* a : examples->actions()) names << a->text();
        QVERIFY2(names.contains(QStringLiteral("start-design")), qPrintable(names.join(u' ')));
        examples->actions().at(names.indexOf(QStringLiteral("four-threads")))->trigger();
        QVERIFY(w().designPath().endsWith(QStringLiteral("four-threads.json")));
        QCOMPARE(w().state().Z1, 4);
    }

    // A recent file deleted since is left out when the menu opens.
    void recentFilesLeaveOutMissingOnes() {
        const QString kept = dir_.filePath(QStringLiteral("kept.tarnelo"));
        const QString gone = dir_.filePath(QStringLiteral("gone.tarnelo"));
        QVERIFY(w().SaveDesign(kept));
        QVERIFY(w().SaveDesign(gone));
        QVERIFY(QFile::remove(gone));
        QMenu* file = w().menuBar()->actions().first()->menu();
        emit file->aboutToShow();
        const QList<QAction*> recent = tarnelo::app::Control<QMenu>(w(), "FileRecent")->actions();
        QCOMPARE(recent.size(), 1);
        QCOMPARE(recent.first()->toolTip(), kept);
    }

    // Size, place and tab come back in the next session.
    void windowStateIsKept() {
        QSettings settings(dir_.filePath(QStringLiteral("state.ini")), QSettings::IniFormat);
        w().resize(1000, 700);
        w().findChild<QTabWidget*>()->setCurrentIndex(3);
        w().SaveWindowState(settings);
        makeWindow();
        QCOMPARE(w().findChild<QTabWidget*>()->currentIndex(), 0);
        w().RestoreWindowState(settings);
        QCOMPARE(w().size(), QSize(1000, 700));
        QCOMPARE(w().findChild<QTabWidget*>()->currentIndex(), 3);
    }

    // With a Latin layout the keys of the Ukrainian letters work: Alt+A is Alt+Ф.
    void mnemonicsInALatinLayout() {
        QTest::keyClick(&w(), Qt::Key_A, Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("&Файл"));
        popup->close();
        QTest::keyClick(&w(), Qt::Key_L, Qt::AltModifier);  // Д: "Довідка"
        popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QSignalSpy manual(&w(), &MainWindow::manualRequested);
        QTest::keyClick(popup, Qt::Key_G);  // П: "Посібник"
        QCOMPARE(manual.count(), 1);
        // A button of the tab on screen: Alt+H is Alt+Р, "Розрахувати".
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        QCOMPARE(w().state().P2, 0.0);
        QTest::keyClick(&w(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(w().state().P2 > 0);
    }

    // The window's replay and tarnelo-cli give the same state and verdicts for every example.
    void examplesGiveTheBatchCommandsResults() {
        for (const auto& entry : fs::directory_iterator(TARNELO_EXAMPLES)) {
            const std::string name = entry.path().stem().string();
            QVERIFY2(w().OpenDesign(QString::fromStdString(entry.path().string())), name.c_str());
            const auto golden = nlohmann::json::parse(
                std::ifstream(fs::path(TARNELO_GOLDEN) / name / "results.json"));
            tarnelo::calc::DesignState expected;
            tarnelo::calc::ForEachField(
                expected, [&](std::string_view n, double& v) { v = golden["state"][std::string(n)]; },
                [&](std::string_view n, std::int32_t& v) { v = golden["state"][std::string(n)]; },
                [&](std::string_view n, std::string& v) { v = golden["state"][std::string(n)]; });
            QVERIFY2(Fields(w().state()) == Fields(expected),
                     (name + ": " + FirstDifference(Fields(w().state()), Fields(expected))).c_str());
            QCOMPARE(w().text("fcLabel138"), golden["conclusions"][0].get<std::string>());
            QVERIFY(!w().isWindowModified());
            QVERIFY(w().windowTitle().startsWith(QString::fromStdString(entry.path().filename().string())));
        }
    }

    // Saved, closed and opened again: the same inputs and the same results.
    void savedDesignOpensToTheSameResults() {
        QVERIFY(w().OpenDesign(QStringLiteral(TARNELO_EXAMPLES "/cast-iron-slow.json")));
        tarnelo::app::Pick(w(), "ComboBox9", QStringLiteral("10"));  // its own: any other leaves x beyond 1
        // Typed with the minus sign a person reads, saved as the JSON number a program reads.
        tarnelo::app::TypeAndLeave(w(), "Edit13", QStringLiteral("\u22125"));
        tarnelo::app::Control<QPushButton>(w(), "Button5")->click();
        tarnelo::app::TypeAndLeave(w(), "Edit22", QStringLiteral("Шевченко"));
        tarnelo::app::Control<QPushButton>(w(), "Button1")->click();
        QVERIFY(w().isWindowModified());
        chosen_ = dir_.filePath(QStringLiteral("design"));
        Action("FileSaveAs")->trigger();
        const QString saved = chosen_ + ".tarnelo";
        QCOMPARE(w().designPath(), saved);
        QVERIFY(!w().isWindowModified());
        QVERIFY(ReadAll(saved).find("\"ModulePick\": \"10\"") != std::string::npos);
        QVERIFY(ReadAll(saved).find("\"AmbientTemp\": -5") != std::string::npos);
        const auto before = Fields(w().state());
        const auto inputs = w().CurrentDesign();

        window_.reset();  // nothing unsaved: no question
        QCOMPARE(asked_, 0);
        makeWindow();
        QVERIFY(w().OpenDesign(saved));
        QVERIFY2(Fields(w().state()) == before, FirstDifference(Fields(w().state()), before).c_str());
        QVERIFY(w().CurrentDesign() == inputs);
        QCOMPARE(w().recentFiles().first(), saved);
    }

    // An empty or half-typed field is read before the save: the box ends the save, and no file
    // keeps a value the field does not show.
    void saveReadsTheFieldBeingTypedFirst() {
        chosen_ = dir_.filePath(QStringLiteral("typed"));
        tarnelo::app::Type(w(), "Edit4", QString());
        Action("FileSaveAs")->trigger();
        QCOMPARE(sink_.messages.size(), size_t{1});
        QVERIFY(!QFile::exists(chosen_ + ".tarnelo"));
        QCOMPARE(tarnelo::app::Control<QLineEdit>(w(), "Edit4")->text(), QStringLiteral("20000"));
        tarnelo::app::Type(w(), "Edit4", QStringLiteral("25 000"));
        Action("FileSaveAs")->trigger();
        QVERIFY(ReadAll(chosen_ + ".tarnelo").find("\"Lh\": 25000") != std::string::npos);
    }

    void unsavedChangesAreAskedAbout() {
        tarnelo::app::TypeAndLeave(w(), "Edit1", QStringLiteral("12"));
        QVERIFY(w().isWindowModified());
        answer_ = WindowServices::UnsavedAnswer::Cancel;
        QVERIFY(!w().close());
        Action("FileNew")->trigger();
        QCOMPARE(w().text("Edit1"), std::string("12"));
        QCOMPARE(asked_, 2);
        // Typed back to what it was: nothing left to lose.
        tarnelo::app::TypeAndLeave(w(), "Edit1", QStringLiteral("10"));
        QVERIFY(!w().isWindowModified());
        tarnelo::app::TypeAndLeave(w(), "Edit1", QStringLiteral("12"));
        answer_ = WindowServices::UnsavedAnswer::Discard;
        Action("FileNew")->trigger();
        QCOMPARE(w().text("Edit1"), std::string("10"));
        QVERIFY(!w().isWindowModified());
        // "Save" with no file yet asks for one; a cancelled choice keeps the window open.
        tarnelo::app::TypeAndLeave(w(), "Edit1", QStringLiteral("12"));
        answer_ = WindowServices::UnsavedAnswer::Save;
        chosen_.clear();
        QVERIFY(!w().close());
        chosen_ = dir_.filePath(QStringLiteral("kept.tarnelo"));
        QVERIFY(w().close());
        QVERIFY(ReadAll(chosen_).find("\"P1\": 12,") != std::string::npos);
    }

    void badFilesLeaveTheDesignUntouched() {
        QVERIFY(w().OpenDesign(QStringLiteral(TARNELO_EXAMPLES "/four-threads.json")));
        tarnelo::app::TypeAndLeave(w(), "Edit22", QStringLiteral("Шевченко"));
        const auto before = Fields(w().state());
        const QString title = w().windowTitle();
        const struct {
            const char* content;  // nullptr: no such file
            const char* problem;
        } cases[] = {
            {nullptr, "такого файлу немає"},
            {"{\"P1\": 5,", "не є коректним JSON"},
            {"{\"format\": \"other\"}", "іншого формату"},
            {"{\"format\": \"tarnelo-design\", \"version\": 2}", "новішою версією"},
            {"{\"LoadMode\": \"помірний\"}", "\"LoadMode\""},
            {"{\"P1\": 1e400}", "\"P1\""},
        };
        for (const auto& c : cases) {
            const QString path = dir_.filePath(QStringLiteral("bad.tarnelo"));
            QFile::remove(path);
            if (c.content) std::ofstream(path.toStdString()) << c.content;
            sink_.messages.clear();
            QVERIFY(!w().OpenDesign(path));
            QCOMPARE(sink_.messages.size(), size_t{1});
            const std::string& text = sink_.messages[0].text;
            QVERIFY2(text.find(path.toStdString()) != std::string::npos, text.c_str());
            QVERIFY2(text.find(c.problem) != std::string::npos, text.c_str());
            QCOMPARE(Fields(w().state()), before);
            QCOMPARE(w().text("Edit22"), std::string("Шевченко"));
            QCOMPARE(w().windowTitle(), title);
            QVERIFY(w().isWindowModified());
        }
    }

    void failedSaveKeepsTheEarlierFile() {
        const QString path = dir_.filePath(QStringLiteral("earlier.tarnelo"));
        QVERIFY(w().SaveDesign(path));
        const std::string earlier = ReadAll(path);
        tarnelo::app::TypeAndLeave(w(), "Edit1", QStringLiteral("12"));
        // A list text the catalogue does not know is not written.
        tarnelo::app::TypeInList(w(), "ComboBox4", QStringLiteral("помірний"));
        sink_.messages.clear();
        QVERIFY(!w().SaveDesign(path));
        QVERIFY(sink_.messages.at(0).text.find("LoadMode") != std::string::npos);
        QCOMPARE(ReadAll(path), earlier);
        // A folder that is gone: the system's reason.
        tarnelo::app::Pick(w(), "ComboBox4", QStringLiteral("важкий"));
        sink_.messages.clear();
        QVERIFY(!w().SaveDesign(dir_.filePath(QStringLiteral("gone/x.tarnelo"))));
        QVERIFY(sink_.messages.at(0).text.find("gone") != std::string::npos);
        QVERIFY(w().isWindowModified());
        QCOMPARE(ReadAll(path), earlier);
    }

    void recentFilesKeepTheLastEight() {
        for (int i = 0; i < 9; ++i) {
            QVERIFY(w().SaveDesign(dir_.filePath(QStringLiteral("d%1.tarnelo").arg(i))));
        }
        const QStringList recent = w().recentFiles();
        QCOMPARE(recent.size(), 8);
        QCOMPARE(recent.first(), dir_.filePath(QStringLiteral("d8.tarnelo")));
        QCOMPARE(recent.last(), dir_.filePath(QStringLiteral("d1.tarnelo")));
        QCOMPARE(tarnelo::app::Control<QMenu>(w(), "FileRecent")->actions().size(), 8);
    }

    // A file dropped on a field opens as a design; the field does not take its name.
    void droppedFileOpens() {
        auto* edit = tarnelo::app::Control<QLineEdit>(w(), "Edit22");
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QStringLiteral(TARNELO_EXAMPLES "/start-design.json"))});
        mime.setText(QStringLiteral(TARNELO_EXAMPLES "/start-design.json"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QTRY_COMPARE(w().designPath(), QStringLiteral(TARNELO_EXAMPLES "/start-design.json"));
        QCOMPARE(edit->text(), QStringLiteral("Коваленко"));
    }
};

TARNELO_WINDOW_TEST(DesignFileWindowTest);
#include "DesignFileWindowTest.moc"
