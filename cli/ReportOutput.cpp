// The batch run's report step.
#include "ReportOutput.h"

#include "report/Report.h"

namespace tarnelo::cli {

void ReportOutput::Write(calc::DesignState& state, calc::HeadlessForm&,
                         const std::filesystem::path& outDir, nlohmann::ordered_json&) {
    report::WriteReport(state, outDir / "report.xlsx", created);
    written_.push_back("report.xlsx");
}

}  // namespace tarnelo::cli
