// Benchmark of the drawing: geometry and the whole command text of the start design, and of a
// design file at its limits.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "calc/DesignFile.h"
#include "calc/DesignReplay.h"
#include "calc/FormDefaults.h"
#include "calc/HeadlessForm.h"
#include "calc/Steps.h"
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

// The part of a batch run that grows with its design file, for a file at the limits: a megabyte
// with every title-block entry of 500 characters and as many requirement lines as it holds, of
// 2000 characters of words (0), of one word (1) or empty (2), read, replayed and drawn into the
// command text. The goal is the whole run's: under 1 s and 100 MB peak with every file written
// (`/usr/bin/time -v build/cli/tarnelo-cli FILE --note --out DIR`).
void BM_DesignFileAtTheLimits(benchmark::State& bench) {
    std::string line;
    if (bench.range(0) == 0) {
        while (line.size() < calc::kMaxRequirementCharacters) line += "word ";
        line.resize(calc::kMaxRequirementCharacters);
    } else if (bench.range(0) == 1) {
        line.assign(calc::kMaxRequirementCharacters, 'W');
    }
    nlohmann::json document;
    for (const calc::StampEntry& entry : calc::kStampEntries) {
        if (entry.field != "StampLiteral")  // one of a list
            document[std::string(entry.field)] = std::string(calc::kMaxTextCharacters, 'x');
    }
    document["Requirements"] = nlohmann::json::array();
    const std::size_t room = calc::kMaxDesignFileBytes - document.dump().size();
    const std::size_t count = room / (line.size() + 3);  // the quotes and the comma
    document["Requirements"] = std::vector<std::string>(count, line);
    const std::string text = document.dump();
    for (auto _ : bench) {
        const calc::DesignFile design = calc::ParseDesignText(text);
        calc::HeadlessForm form;
        calc::HeadlessInput input(form);
        calc::DesignState s;
        calc::ResetToDefaults(s, form);
        if (calc::ReplayDesign(design, s, form, input)) bench.SkipWithError("the replay stopped");
        const drawing::WheelDrawing w = drawing::ComputeWheelDrawing(s);
        drawing::CommandScript script = drawing::BuildDrawingScript(s, w, *design.requirements);
        benchmark::DoNotOptimize(script.text.data());
    }
    bench.counters["file_bytes"] = static_cast<double>(text.size());
    bench.counters["lines"] = static_cast<double>(count);
}
BENCHMARK(BM_DesignFileAtTheLimits)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
