// The batch run's report step: report.xlsx in the output folder.
#pragma once

#include "cli/BatchRun.h"

namespace tarnelo::cli {

class ReportOutput : public BatchOutput {
public:
    std::string_view step() const override { return "report"; }
    void Write(calc::DesignState& state, calc::HeadlessForm& form,
               const std::filesystem::path& outDir, nlohmann::ordered_json& results) override;
    std::vector<std::string> FileNames() const override { return {"report.xlsx"}; }
};

}  // namespace tarnelo::cli
