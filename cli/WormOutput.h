// The batch run's worm drawing: the worm's sheet made on the built-in drawing application as the
// window makes it, its shaft sizes in results.json ("worm") and the sheet saved in every export
// format (worm.dxf, .svg, .pdf, .scr) beside the wheel's.
#pragma once

#include <string>
#include <vector>

#include "calc/WormShaft.h"
#include "cli/BatchRun.h"

namespace tarnelo::cli {

class WormOutput : public BatchOutput {
public:
    std::string_view step() const override { return "worm"; }
    void Write(calc::DesignState& state, calc::HeadlessForm& form,
               const std::filesystem::path& outDir, nlohmann::ordered_json& results) override;
    std::vector<std::string> FileNames() const override;

    // A user's own template of the worm's sheet (a DXF file); empty: the built-in sheet.
    std::string templatePath;
};

}  // namespace tarnelo::cli
