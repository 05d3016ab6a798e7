// The start design's command text run on the sheet (six hatches) and exported to DXF, SVG and
// PDF: the goal is 50 ms for the whole, files on the disk included. The text is the drawing
// tests' reviewed start design.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cad/CommandInterpreter.h"
#include "cad/ExportFormat.h"
#include "cad/SheetTemplate.h"
#include "calc/HeadlessForm.h"
#include "calc/StartDesign.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/WormDrawing.h"

namespace {

using namespace tarnelo::cad;

std::filesystem::path RepoRoot() {
    return TARNELO_SOURCE_DIR;
}

// The reviewed text keeps one answer a line; the command line takes CR.
std::string StartDesignText() {
    std::ifstream in(RepoRoot() / "tests/drawing/start_design.expected.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    for (char& c : text)
        if (c == '\n') c = '\r';
    return text;
}

QGuiApplication& Gui() {
    static int argc = 3;
    static char name[] = "bench_cad", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

void Interpret(benchmark::State& state) {
    const std::string text = StartDesignText();
    const Drawing sheet = MakeSheetTemplate();
    for (auto _ : state) {
        Drawing d = sheet;
        CommandInterpreter interpreter(d);
        interpreter.Run(text);
        benchmark::DoNotOptimize(d.entities.size());
    }
}
BENCHMARK(Interpret)->Unit(benchmark::kMillisecond);

// The start design's text as the drawing command sends it, each command's beginning marked: the
// interpreter then resumes only there. The goal is 1000 runs a second at least.
void InterpretMarked(benchmark::State& state) {
    tarnelo::calc::DesignState s;
    tarnelo::calc::HeadlessForm form;
    tarnelo::calc::RunStartDesign(s, form);
    const tarnelo::drawing::WheelDrawing w = tarnelo::drawing::ComputeWheelDrawing(s);
    const tarnelo::drawing::CommandScript script = tarnelo::drawing::BuildDrawingScript(s, w, {});
    const Drawing sheet = MakeSheetTemplate();
    for (auto _ : state) {
        Drawing d = sheet;
        CommandInterpreter interpreter(d);
        interpreter.Run(script.text, script.commandStarts);
        benchmark::DoNotOptimize(d.entities.size());
    }
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(InterpretMarked)->Unit(benchmark::kMillisecond);

constexpr ExportFormat kDrawingFormats[] = {ExportFormat::Dxf, ExportFormat::Svg,
                                            ExportFormat::Pdf};

// Runs the start design on the sheet, then `save` for each of DXF, SVG and PDF.
template <typename Save>
void InterpretAndSave(benchmark::State& state, Save save) {
    Gui();
    const std::string text = StartDesignText();
    const Drawing sheet = MakeSheetTemplate();
    for (auto _ : state) {
        Document document{"", sheet, text, {}};
        CommandInterpreter interpreter(document.drawing);
        interpreter.Run(text);
        for (ExportFormat format : kDrawingFormats) save(document, InfoOf(format));
    }
    state.counters["hatches"] = 6;
}

void InterpretAndExportAll(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "bench_cad";
    std::filesystem::create_directories(dir);
    InterpretAndSave(state, [&](const Document& document, const ExportFormatInfo& format) {
        ExportDocument(document, format.format, dir / ("drawing" + std::string(format.extension)));
    });
}
BENCHMARK(InterpretAndExportAll)->Unit(benchmark::kMillisecond);

// The same without the disk: the bytes of the three files, as the export table makes them. The
// difference to the above is the atomic writer's flushing of each file and its folder.
void InterpretAndExportInMemory(benchmark::State& state) {
    InterpretAndSave(state, [](const Document& document, const ExportFormatInfo& format) {
        benchmark::DoNotOptimize(format.content(document, 0));
    });
}
BENCHMARK(InterpretAndExportInMemory)->Unit(benchmark::kMillisecond);

// The worm's sheet of the start design: its command text run on the A3 template and the four
// files written (DXF, SVG, PDF, SCR), as the batch command writes them. Goal 25 ms of CPU.
void WormInterpretAndExportAll(benchmark::State& state) {
    Gui();
    tarnelo::calc::DesignState s;
    tarnelo::calc::HeadlessForm form;
    tarnelo::calc::RunStartDesign(s, form);
    const tarnelo::drawing::WormDrawing w = tarnelo::drawing::ComputeWormDrawing(s);
    const tarnelo::drawing::CommandScript script = tarnelo::drawing::BuildWormScript(s, w);
    const Drawing sheet = MakeWormSheetTemplate();
    auto dir = std::filesystem::temp_directory_path() / "bench_cad";
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        Document document{"", sheet, script.text, {}};
        CommandInterpreter interpreter(document.drawing);
        interpreter.Run(script.text, script.commandStarts);
        for (const ExportFormatInfo& format : kExportFormats)
            ExportDocument(document, format.format, dir / ("worm" + std::string(format.extension)));
    }
}
BENCHMARK(WormInterpretAndExportAll)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
