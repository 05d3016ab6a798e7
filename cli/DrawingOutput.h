// The batch run's drawing step: the drawing made on the built-in drawing application as the
// window makes it, its sizes and points in results.json, and the drawing saved in every export
// format (drawing.dxf, .svg, .pdf, .scr).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/BatchRun.h"

namespace tarnelo::cli {

class DrawingOutput : public BatchOutput {
public:
    std::string_view step() const override { return "drawing"; }
    void Write(calc::DesignState& state, calc::HeadlessForm& form,
               const std::filesystem::path& outDir, nlohmann::ordered_json& results) override;
    std::vector<std::string> FileNames() const override;

    // The requirement lines as the design file gives them, every one kept (a trailing empty
    // line too); without them the lines of the requirements box on the form.
    std::optional<std::vector<std::string>> requirements;
    // A user's own template of the wheel's sheet (a DXF file); empty: the built-in sheet.
    std::string templatePath;
};

}  // namespace tarnelo::cli
