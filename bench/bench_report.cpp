// Benchmarks of the calculation report: building the sheet, and building plus writing the file.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "calc/StartDesign.h"
#include "report/Report.h"
#include "report/ReportSheet.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnelo;

void BM_BuildReportSheet(benchmark::State& st) {
    const calc::DesignState s = calc::VerifiedStartDesign();
    for (auto _ : st) {
        report::ReportSheet sheet = report::BuildReportSheet(s);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_BuildReportSheet);

// The whole "&Звіт" path: sheet, package, page-break preview, flush to disk, move into place.
void BM_WriteReport(benchmark::State& st) {
    const calc::DesignState s = calc::VerifiedStartDesign();
    if (st.range(0) != 0) {
        // The program's own choice: keep freed heap instead of giving it back after every zip
        // entry (zlib takes and frees 256 KiB per entry; on this virtual machine each return to
        // the kernel costs a TLB flush). Process-wide, so this case runs last.
        mallopt(M_TRIM_THRESHOLD, 8 << 20);
    }
    std::string pattern = (fs::temp_directory_path() / "tarnelo-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        st.SkipWithError("no temporary folder");
        return;
    }
    const fs::path file = fs::path(pattern) / "report.xlsx";
    for (auto _ : st) report::WriteReport(s, file);
    fs::remove_all(pattern);
}
BENCHMARK(BM_WriteReport)->ArgName("keepFreedHeap")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
