// Pictures of the splash, of every tab after a typical run and of the About window, for looking
// at them: app_screenshots <folder> (offscreen, no display needed).
#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "app/Resources.h"
#include "app/SplashWindow.h"
#include "tests/app/FormDriver.h"
#include "tests/app/RecordingSink.h"
#include "tests/drawing/RecordingDrawingApp.h"

using namespace tarnelo::app;

// Drives the real windows through one run and saves what they look like as PNG files. The main
// window is pictured tab by tab before the run and again after it, then three of its lists are
// opened and their popups saved on their own. Messages go to a recorder, since a modal box would
// stop the run, and are printed at the end.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitResources();
    // Without an argument the pictures go to the current folder.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!QDir().mkpath(folder.path())) {
        qCritical("cannot make the folder %s", qPrintable(folder.path()));
        return 1;
    }

    SplashWindow splash(nullptr);
    splash.show();
    splash.grab().save(folder.filePath(QStringLiteral("splash.png")));

    // Declared before the window, which gets pointers to both, so that they are destroyed after
    // it.
    RecordingSink sink;
    tarnelo::drawing::RecordingDrawingApp drawingApp;
    WindowServices services;
    services.messages = &sink;
    services.openUrl = [](const QUrl&) { return true; };
    services.drawingApp = &drawingApp;
    MainWindow window(std::move(services));
    window.show();
    window.activateWindow();
    // Only a warning: the run goes on and the pictures are still taken.
    if (!QTest::qWaitForWindowActive(&window)) qWarning("the window did not become active");

    auto* tabs = window.findChild<QTabWidget*>();
    // File numbers count from one: index 0 gives tab1-start.png before the run and tab1.png after
    // it, so the two sets do not overwrite each other.
    auto grabTabs = [&](const QString& suffix) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Lets the layout and repaints caused by the switch happen before the picture is
            // taken.
            QApplication::processEvents();
            window.grab().save(
                folder.filePath(QStringLiteral("tab%1%2.png").arg(i + 1).arg(suffix)));
        }
    };
    grabTabs(QStringLiteral("-start"));

    // The typical run with the longest texts picked: load data, materials, the three steps,
    // the title block.
    TypeAndLeave(window, "Edit3", QStringLiteral("25"));
    Pick(window, "ComboBox4", QStringLiteral("середній рівноймовірний"));
    Click(window, "Button4");
    Pick(window, "ComboBox2", QStringLiteral("гартування з відпусканням"));
    Pick(window, "ComboBox5", QStringLiteral("БрО10Ф1"));
    Pick(window, "ComboBox6", QStringLiteral("у кокіль"));
    Click(window, "Button6");
    Click(window, "Button5");
    Type(window, "Edit22", QStringLiteral("Іваненко"));
    Click(window, "Button1");

    grabTabs(QString());
    // The lists opened, as the user reads their items.
    for (const char* list : {"ComboBox4", "ComboBox2", "ComboBox5"}) {
        auto* combo = Control<QComboBox>(window, list);
        ShowTabOf(window, combo);
        combo->showPopup();
        QApplication::processEvents();
        // An open list is a top-level window of its own, so a picture of the main window would not
        // contain it.
        QWidget* popup = combo->view()->window();
        popup->grab().save(
            folder.filePath(QStringLiteral("%1-popup.png").arg(QLatin1String(list))));
        combo->hidePopup();
    }

    AboutWindow about(&window);
    about.show();
    QApplication::processEvents();
    about.grab().save(folder.filePath(QStringLiteral("about.png")));

    for (const auto& m : sink.messages) qInfo("message: %s", m.text.c_str());
    return 0;
}
