// Benchmarks of the calculation note: the content from the design, and the PDF and ODT of it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "calc/StartDesign.h"
#include "note/NoteWriter.h"
#include "report/CalculationNote.h"

namespace {

using namespace tarnelo;

void BM_BuildCalculationNote(benchmark::State& st) {
    const calc::DesignState s = calc::VerifiedStartDesign();
    for (auto _ : st) {
        report::CalculationNote note = report::BuildCalculationNote(s, {});
        benchmark::DoNotOptimize(note);
    }
}
BENCHMARK(BM_BuildCalculationNote);

// What "Пояснювальна записка" does for the start design: the content, the PDF and the ODT (goal:
// 150 ms). The first iteration pays for loading the fonts.
void BM_NotePdfAndOdt(benchmark::State& st) {
    const calc::DesignState s = calc::VerifiedStartDesign();
    for (auto _ : st) {
        const report::CalculationNote note = report::BuildCalculationNote(s, {});
        std::string pdf = note::NotePdf(note);
        std::string odt = note::NoteOdt(note);
        benchmark::DoNotOptimize(pdf);
        benchmark::DoNotOptimize(odt);
    }
}
BENCHMARK(BM_NotePdfAndOdt)->Unit(benchmark::kMillisecond);

void BM_NotePdf(benchmark::State& st) {
    const report::CalculationNote note = report::BuildCalculationNote(calc::VerifiedStartDesign(), {});
    for (auto _ : st) {
        std::string pdf = note::NotePdf(note);
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(BM_NotePdf)->Unit(benchmark::kMillisecond);

void BM_NoteOdt(benchmark::State& st) {
    const report::CalculationNote note = report::BuildCalculationNote(calc::VerifiedStartDesign(), {});
    for (auto _ : st) {
        std::string odt = note::NoteOdt(note);
        benchmark::DoNotOptimize(odt);
    }
}
BENCHMARK(BM_NoteOdt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    int qtArgc = 3;
    char name[] = "bench_note", option[] = "-platform", platform[] = "offscreen";
    char* qtArgv[] = {name, option, platform, nullptr};
    QGuiApplication app(qtArgc, qtArgv);  // fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
