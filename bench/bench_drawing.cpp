// Benchmark of the drawing: geometry and the whole command text of the start design.
#include <benchmark/benchmark.h>

#include "calc/HeadlessForm.h"
#include "calc/StartDesign.h"
#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/WheelDrawing.h"
#include "drawing/WormDrawing.h"

namespace {

using namespace tarnelo;

// What one click of the drawing command computes before it sends: goal 20 µs.
void BM_GeometryAndText(benchmark::State& bench) {
    calc::HeadlessForm form;
    calc::DesignState start;
    calc::RunStartDesign(start, form);
    const std::vector<std::string> lines = drawing::SplitLines(form.text("Memo1"));
    for (auto _ : bench) {
        calc::DesignState s = start;
        const drawing::WheelDrawing w = drawing::ComputeWheelDrawing(s);
        std::string text = drawing::BuildDrawingText(s, w, lines);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_GeometryAndText);

// What "Накреслити черв'як" computes before it sends: the shaft, the sheet's scale and the whole
// command text of the worm's sheet. Goal 50 µs.
void BM_WormGeometryAndText(benchmark::State& bench) {
    calc::HeadlessForm form;
    calc::DesignState start;
    calc::RunStartDesign(start, form);
    for (auto _ : bench) {
        const drawing::WormDrawing w = drawing::ComputeWormDrawing(start);
        drawing::CommandScript script = drawing::BuildWormScript(start, w);
        benchmark::DoNotOptimize(script.text.data());
    }
}
BENCHMARK(BM_WormGeometryAndText);

}  // namespace
