// The user manual: every field of the window has its place in it, F1 opens it there, and the
// pictures it shows exist.
#include <QLineEdit>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "app/MainWindow.h"
#include "app/ManualWindow.h"
#include "app/Resources.h"
#include "tests/app/FormDriver.h"
#include "tests/app/RecordingSink.h"
#include "tests/app/WindowTests.h"
#include "tests/drawing/RecordingDrawingApp.h"

using namespace tarnelo::app;

// Holds the manual page named by TARNELO_MANUAL against the real main window. Two tests build that
// window, with recorders in place of the message box, the browser and the drawing program, and
// compare its widgets' object names with the anchors of the manual, or press F1 and read how far
// the manual has scrolled. The others need no main window: they read the page's HTML, look for the
// page in a temporary folder tree, or open a page that does not exist.
class ManualTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> makeWindow() {
        // The services carry plain pointers to sink_ and drawingApp_, so the window must not
        // outlive this object; each test keeps it in a local pointer.
        WindowServices services;
        services.messages = &sink_;
        services.openUrl = [](const QUrl&) { return true; };
        services.drawingApp = &drawingApp_;
        return std::make_unique<MainWindow>(std::move(services));
    }

    RecordingSink sink_;
    tarnelo::drawing::RecordingDrawingApp drawingApp_;

private slots:
    void initTestCase() { InitResources(); }

    void everyFieldHasItsPlace() {
        auto window = makeWindow();
        ManualWindow manual(QStringLiteral(TARNELO_MANUAL));
        QVERIFY(manual.anchors().size() > 40);
        // Collected first and checked once after the loop, so that a single run names all the
        // fields without a place.
        QStringList missing;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QRadioButton*>(w) || qobject_cast<QPlainTextEdit*>(w);
            // An anchor is looked up by object name, so an input without a name has nothing to be
            // looked up by.
            if (!input || w->objectName().isEmpty()) continue;
            if (!manual.anchors().contains(w->objectName())) missing << w->objectName();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        for (int tab = 1; tab <= 5; ++tab) QVERIFY(manual.anchors().contains(QStringLiteral("tab%1").arg(tab)));
    }

    // F1 on a field opens the manual at that field; on a field further down, further down.
    void f1OpensAtTheFocusedField() {
        auto window = makeWindow();
        auto* help = new ManualHelp(window.get(), QStringLiteral(TARNELO_MANUAL));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Gives the manual's scroll position after F1 on the field, -1 if no manual opened and -2
        // if the window did not become active. It returns a number, so QVERIFY cannot be used
        // inside; both negative values fail the comparisons below.
        auto scrolledTo = [&](const char* field) {
            // The manual opened by an earlier call may have taken the activation, and the focus
            // needs an active window.
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get())) return -2;
            auto* w = Control<QWidget>(*window, field);
            ShowTabOf(*window, w);
            w->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            QApplication::processEvents();
            return help->manual() ? help->manual()->browser()->verticalScrollBar()->value() : -1;
        };
        const int load = scrolledTo("Edit3");
        QVERIFY(help->manual() && help->manual()->isVisible());
        QVERIFY(load > 0);
        const int heat = scrolledTo("Edit12");
        QVERIFY2(heat > load, qPrintable(QStringLiteral("%1 %2").arg(load).arg(heat)));
        // A list's own editor: the list's place.
        const int steel = scrolledTo("ComboBox1");
        QVERIFY(steel > load && steel < heat);
        // With no widget given, the tab decides. This relies on the call just before, which left
        // the tab of ComboBox1 open.
        QCOMPARE(ManualAnchorFor(nullptr, window->findChild<QTabWidget*>(), help->manual()->anchors()),
                 QStringLiteral("tab2"));
    }

    void picturesExist() {
        QFile page(QStringLiteral(TARNELO_MANUAL));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const QDir folder = QFileInfo(page).absoluteDir();
        static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        int count = 0;
        for (auto match = image.globalMatch(html); match.hasNext(); ++count) {
            const QString file = match.next().captured(1);
            QVERIFY2(QFileInfo::exists(folder.filePath(file)), qPrintable(file));
        }
        // Without a lower bound the test would also pass when the pattern matches nothing.
        QVERIFY(count >= 5);
    }

    // The build tree's manual beside the executable, else the installed one in ../share/tarnelo;
    // with neither, the path beside it, which the window names.
    void manualBesideOrInstalled() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir dir(root.path());
        // Makes an empty file together with its folders; only its existence matters here.
        auto touch = [&](const QString& file) {
            QVERIFY(dir.mkpath(QFileInfo(dir.filePath(file)).path()));
            QFile page(dir.filePath(file));
            QVERIFY(page.open(QIODevice::WriteOnly));
        };
        // The three comparisons depend on their order: nothing exists yet, then only the installed
        // page, then both, where the one beside the executable wins.
        QCOMPARE(ManualPath(dir.filePath(QStringLiteral("usr/bin"))),
                 dir.filePath(QStringLiteral("usr/bin/manual/index.html")));
        touch(QStringLiteral("usr/share/tarnelo/manual/index.html"));
        QCOMPARE(ManualPath(dir.filePath(QStringLiteral("usr/bin"))),
                 dir.filePath(QStringLiteral("usr/share/tarnelo/manual/index.html")));
        touch(QStringLiteral("usr/bin/manual/index.html"));
        QCOMPARE(ManualPath(dir.filePath(QStringLiteral("usr/bin"))),
                 dir.filePath(QStringLiteral("usr/bin/manual/index.html")));
    }

    void missingManualSaysWhere() {
        ManualWindow manual(QStringLiteral("/nonexistent/manual/index.html"));
        manual.ShowAt(QStringLiteral("Edit1"));
        QVERIFY(manual.browser()->toPlainText().contains(QStringLiteral("/nonexistent/manual/index.html")));
    }
};

TARNELO_WINDOW_TEST(ManualTest);
#include "ManualTest.moc"
