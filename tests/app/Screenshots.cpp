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

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InitResources();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    SplashWindow splash(nullptr);
    splash.show();
    splash.grab().save(folder.filePath(QStringLiteral("splash.png")));

    RecordingSink sink;
    tarnelo::drawing::RecordingDrawingApp drawingApp;
    WindowServices services;
    services.messages = &sink;
    services.openUrl = [](const QUrl&) { return true; };
    services.drawingApp = &drawingApp;
    MainWindow window(std::move(services));
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("the window did not become active");

    // The typical run: load data, materials, the three steps, the title block.
    TypeAndLeave(window, "Edit3", QStringLiteral("25"));
    Click(window, "Button4");
    Pick(window, "ComboBox5", QStringLiteral("Бр010Ф1"));
    Pick(window, "ComboBox6", QStringLiteral("у кокіль"));
    Click(window, "Button6");
    Click(window, "Button5");
    Type(window, "Edit22", QStringLiteral("Іваненко"));
    Click(window, "Button1");

    auto* tabs = window.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        window.grab().save(folder.filePath(QStringLiteral("tab%1.png").arg(i + 1)));
    }

    AboutWindow about(&window);
    about.show();
    QApplication::processEvents();
    about.grab().save(folder.filePath(QStringLiteral("about.png")));

    for (const auto& m : sink.messages) qInfo("message: %s", m.text.c_str());
    return 0;
}
