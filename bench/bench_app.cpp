// Start-up of the desktop program: the main window constructed and reset, and the time from the
// process start to the window shown and painted, Qt's translations loaded (offscreen; the goal
// is 200 ms on the development machine).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/MainWindow.h"
#include "app/Resources.h"
#include "app/Translations.h"
#include "drawing/DrawingApp.h"

namespace {

class NoMessages : public tarnelo::app::MessageSink {
public:
    void show(const tarnelo::calc::Message&) override {}
};

// Seconds since this process started, from the kernel's start time (clock ticks since boot).
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: starttime
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

// The drawing application is not started at start-up: a stand-in that does nothing.
class NoDrawing : public tarnelo::drawing::DrawingApp {
public:
    void Connect() override {}
    void SetVisible(bool) override {}
    void AddDocument(tarnelo::drawing::Sheet, const std::string&) override {}
    void SendCommand(const std::string&) override {}
    void Quit() override {}
};

// Processor time this process has used so far, user and system.
double CpuSecondsOfProcess() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::unique_ptr<tarnelo::app::MainWindow> MakeWindow(NoMessages& sink) {
    static NoDrawing drawing;
    tarnelo::app::WindowServices services;
    services.messages = &sink;
    services.openUrl = [](const QUrl&) { return true; };
    services.drawingApp = &drawing;
    return std::make_unique<tarnelo::app::MainWindow>(std::move(services));
}

QApplication& Application() {
    static int argc = 1;
    static char name[] = "bench_app";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        tarnelo::app::InitResources();
        tarnelo::app::InstallQtTranslations();
        return a;
    }();
    return *application;
}

// The first window of the process ready for the user: application object, resources,
// translations, window, reset, shown and painted once.
void BM_FirstWindowSinceProcessStart(benchmark::State& state) {
    double sinceStart = 0, cpu = 0;
    for (auto _ : state) {
        Application();
        NoMessages sink;
        auto window = MakeWindow(sink);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        sinceStart = SecondsSinceProcessStart();
        cpu = CpuSecondsOfProcess();
    }
    state.counters["ms_since_process_start"] = sinceStart * 1000;
    // The same without the waiting for a processor on a busy machine: the process's own time.
    state.counters["cpu_ms_since_process_start"] = cpu * 1000;
}
BENCHMARK(BM_FirstWindowSinceProcessStart)->Iterations(1)->Unit(benchmark::kMillisecond);

// Constructing the main window with its five tabs and resetting it, once the application runs.
void BM_MainWindowConstructAndReset(benchmark::State& state) {
    Application();
    NoMessages sink;
    for (auto _ : state) {
        auto window = MakeWindow(sink);
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BM_MainWindowConstructAndReset)->Unit(benchmark::kMillisecond);

// Opening a design file in the window: reading and checking it, the form back to its start,
// every field replayed through its handler and every step run, the title and the recent files
// updated (the goal is 5 ms).
void BM_OpenDesignFileInWindow(benchmark::State& state) {
    Application();
    NoMessages sink;
    static NoDrawing drawing;
    QTemporaryDir settings;
    tarnelo::app::WindowServices services;
    services.messages = &sink;
    services.openUrl = [](const QUrl&) { return true; };
    services.drawingApp = &drawing;
    services.settingsFile = settings.filePath(QStringLiteral("settings.ini"));
    tarnelo::app::MainWindow window(std::move(services));
    const QString design = QStringLiteral(TARNELO_EXAMPLES "/start-design.json");
    for (auto _ : state) {
        if (!window.OpenDesign(design)) state.SkipWithError("the design did not open");
        benchmark::DoNotOptimize(window.state().DaM2);
    }
}
BENCHMARK(BM_OpenDesignFileInWindow)->Unit(benchmark::kMillisecond);

}  // namespace
