// The program's entry: splash, main window and About window, then the event loop.
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QSettings>
#include <QStandardPaths>

#include "app/AboutWindow.h"
#include "app/BoxMessageSink.h"
#include "app/DesktopOpen.h"
#include "app/DrawingViewer.h"
#include "app/HomePage.h"
#include "app/MainWindow.h"
#include "app/ManualWindow.h"
#include "app/Resources.h"
#include "app/SplashWindow.h"
#include "app/Translations.h"
#include "cad/BuiltInDrawingApp.h"
#include "drawing/DrawingApp.h"

namespace {

constexpr const char* kUsage =
    "Використання: tarnelo [ФАЙЛ]\n"
    "Розрахунок черв'ячної передачі (вікно програми).\n"
    "\n"
    "  ФАЙЛ         файл проєкту (.tarnelo або .json), який відкрити на початку\n"
    "  --version    показати версію й вийти\n"
    "  -h, --help   показати цю довідку й вийти\n"
    "\n"
    "Посібник користувача відкривається клавішею F1 у вікні програми.\n"
    "Розрахунок без вікна: tarnelo-cli --help.\n";

// --help and --version print and end before any window (or window system) is needed.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("tarnelo %s\n", TARNELO_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

// The example designs: installed in share/tarnelo/examples next to bin/, or beside the executable
// in the build tree.
QString ExamplesFolder() {
    const QDir here(QApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(here.filePath(QStringLiteral("../share/tarnelo/examples")));
    if (QDir(installed).exists()) return installed;
    return here.filePath(QStringLiteral("examples"));
}

std::filesystem::path DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return std::filesystem::path(folder.toStdString());
}

}  // namespace

int main(int argc, char* argv[]) {
    // Keep freed heap instead of handing it back at once: the report's zip compression takes and
    // frees a large buffer per package entry, and trimming each time costs more than the work.
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    if (const auto status = AnswerCommandLine(argc, argv)) return *status;
    QApplication application(argc, argv);
    tarnelo::app::InitResources();
    tarnelo::app::InstallQtTranslations();
    QApplication::setApplicationName(QStringLiteral("Tarnelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarnelo"));
    // The desktop entry the windows belong to (its icon and name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tarnelo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnelo/tarnelo-icon.svg")));

    tarnelo::app::BoxMessageSink messages;
    tarnelo::app::WindowServices services;
    services.messages = &messages;
    services.openUrl = tarnelo::app::OpenWithDesktop;
    services.documentsFolder = DocumentsFolder();
    // The one reading of SOURCE_DATE_EPOCH: every document the window writes carries its date.
    services.creationDate = tarnelo::calc::CreationDate::FromEnvironment();
    services.examplesFolder = ExamplesFolder();
    // The program's own drawing application, with its built-in sheets unless the user gives a
    // template of their own (read once, here).
    tarnelo::cad::BuiltInDrawingApp drawingApp;
    services.drawingApp = &drawingApp;
    services.templates = tarnelo::drawing::SheetTemplates::FromEnvironment();
    tarnelo::app::DrawingViewer viewer;
    viewer.Attach(drawingApp);
    viewer.creationDate = services.creationDate;
    // Every way out of a drawing asks first about the unsaved ones.
    services.confirmDrawingsClosed = [&viewer] { return viewer.ConfirmClose(); };
    services.printDrawing = [&viewer] { return viewer.Print(); };

    tarnelo::app::MainWindow mainWindow(std::move(services));
    // The size, place and tab of the last session, and the viewer's division.
    QSettings settings;
    mainWindow.RestoreWindowState(settings);
    viewer.splitterState = settings.value(QStringLiteral("viewer/splitter")).toByteArray();
    messages.setParent(&mainWindow);
    viewer.designation = [&mainWindow] {
        return QString::fromStdString(mainWindow.state().StampDocumentCode);
    };
    // `tarnelo FILE` opens the design once the window is on the screen.
    const QStringList arguments = QApplication::arguments();
    const QString designFile = arguments.size() > 1 ? arguments.at(1) : QString();
    tarnelo::app::SplashWindow splash([&mainWindow, designFile] {
        mainWindow.show();
        if (!designFile.isEmpty()) mainWindow.OpenDesign(designFile);
    });
    tarnelo::app::AboutWindow about(&mainWindow);
    // F1: the user manual, at the field that has the focus.
    auto* manual = new tarnelo::app::ManualHelp(
        &mainWindow, tarnelo::app::ManualPath(QApplication::applicationDirPath()));
    QObject::connect(&mainWindow, &tarnelo::app::MainWindow::manualRequested, manual,
                     [manual] { manual->open(); });

    QObject::connect(&mainWindow, &tarnelo::app::MainWindow::aboutRequested, &about,
                     &QDialog::exec);
    QObject::connect(&about, &tarnelo::app::AboutWindow::linkClicked, &mainWindow, [&mainWindow] {
        mainWindow.OpenWebPage(QString::fromUtf8(tarnelo::app::kHomePageUrl));
    });
    // The user has answered for the drawings already: they close without a second question.
    QObject::connect(&mainWindow, &tarnelo::app::MainWindow::closed, &application, [&] {
        mainWindow.SaveWindowState(settings);
        settings.setValue(QStringLiteral("viewer/splitter"), viewer.splitterState);
        viewer.CloseAll();
        QApplication::quit();
    });

    splash.show();
    return QApplication::exec();
}
