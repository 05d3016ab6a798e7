// Start-up of the desktop program: the main window constructed and reset, and the time from the
// process start to that point (offscreen; the goal is 200 ms on the development machine).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/MainWindow.h"
#include "app/Resources.h"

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

std::unique_ptr<tarnelo::app::MainWindow> MakeWindow(NoMessages& sink) {
    tarnelo::app::WindowServices services;
    services.messages = &sink;
    services.openUrl = [](const QUrl&) { return true; };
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
        return a;
    }();
    return *application;
}

// The first window of the process: application object, resources, window, reset.
void BM_FirstWindowSinceProcessStart(benchmark::State& state) {
    double sinceStart = 0;
    for (auto _ : state) {
        Application();
        NoMessages sink;
        auto window = MakeWindow(sink);
        sinceStart = SecondsSinceProcessStart();
        benchmark::DoNotOptimize(window.get());
    }
    state.counters["ms_since_process_start"] = sinceStart * 1000;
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

}  // namespace
