// Speed and memory of the variant search: the whole grid of the start load, one candidate, and
// the table of 100 000 candidates.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "calc/HeadlessForm.h"
#include "calc/StartDesign.h"
#include "calc/VariantSearch.h"

namespace {

using namespace tarnelo::calc;

// The start values with the gear ratio left, as the window has them before the search.
struct StartLoad {
    StartLoad() {
        ResetToDefaults(s, form);
        Edit3Exit(s, form);
    }
    DesignState s;
    HeadlessForm form;
};

void RunGrid(benchmark::State& state, VariantOptions options) {
    StartLoad start;
    const VariantSearch search(start.s, start.form, options);
    std::size_t count = 0;
    std::size_t choices = 0;
    std::size_t gears = 0;
    for (auto _ : state) {
        VariantTable table = search.Run();
        count = table.gridSize;
        choices = table.choices;
        gears = table.rows.size();
        benchmark::DoNotOptimize(table.rows.data());
    }
    // Candidates run through the chain (every centre-distance step); the grid as a person would
    // set it (every steel and treatment, every cooling); distinct gears in the table.
    state.counters["candidates"] = static_cast<double>(count);
    state.counters["choices"] = static_cast<double>(choices);
    state.counters["gears"] = static_cast<double>(gears);
    state.counters["us_per_candidate"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// The band's grades: what the window searches by default.
void BM_VariantGrid(benchmark::State& state) { RunGrid(state, {}); }
BENCHMARK(BM_VariantGrid)->Unit(benchmark::kMillisecond);

// Every grade of the catalogue: the grades of other bands stop at their first step.
void BM_VariantGridAllGrades(benchmark::State& state) { RunGrid(state, {.allGrades = true}); }
BENCHMARK(BM_VariantGridAllGrades)->Unit(benchmark::kMillisecond);

// One candidate through the sizing and the verification on the quiet form.
void BM_VariantCandidate(benchmark::State& state) {
    StartLoad start;
    const VariantSearch search(start.s, start.form);
    std::vector<Variant> grid = search.Grid();
    DesignState work = search.loaded();
    QuietForm form = search.form();
    std::size_t i = 0;
    for (auto _ : state) {
        Variant& v = grid[i++ % grid.size()];
        benchmark::DoNotOptimize(search.Evaluate(v, work, form).ok);
    }
}
BENCHMARK(BM_VariantCandidate)->Unit(benchmark::kMicrosecond);

// The same chain on a form that forms every label text: what the quiet form saves.
void BM_VariantCandidateOnHeadlessForm(benchmark::State& state) {
    StartLoad start;
    const VariantSearch search(start.s, start.form);
    std::vector<Variant> grid = search.Grid();
    DesignState work = search.loaded();
    std::size_t i = 0;
    for (auto _ : state) {
        const Variant& v = grid[i++ % grid.size()];
        work = search.loaded();
        HeadlessForm form;
        work.Z1 = v.Z1;
        work.Z2 = v.Z2;
        work.Q = v.Q;
        work.ModuleCoef = v.ModuleCoef;
        if (Button6Click(work, form).ok) benchmark::DoNotOptimize(Button5Click(work, form).ok);
    }
}
BENCHMARK(BM_VariantCandidateOnHeadlessForm)->Unit(benchmark::kMicrosecond);

// Heap held by a table of 100 000 evaluated candidates (the grid of every grade, repeated).
void BM_VariantTableMemory(benchmark::State& state) {
    StartLoad start;
    const VariantSearch search(start.s, start.form, {.allGrades = true});
    const VariantTable one = search.Run();
    double megabytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        VariantTable table;
        table.errors = one.errors;
        table.rows.reserve(100000);
        while (table.rows.size() < 100000) {
            const std::size_t n = std::min<std::size_t>(one.rows.size(), 100000 - table.rows.size());
            table.rows.insert(table.rows.end(), one.rows.begin(), one.rows.begin() + static_cast<long>(n));
        }
        SortByDefault(table.rows);
        megabytes = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["MB_per_100000"] = megabytes;
    state.counters["bytes_per_row"] = static_cast<double>(sizeof(Variant));
}
BENCHMARK(BM_VariantTableMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
