// The batch run's drawing step: the command text as drawing.scr, the drawing's sizes and points
// in results.json, and the drawing itself as DXF, SVG and PDF when the drawing application is
// built in.
#pragma once

#include "cli/BatchRun.h"

namespace tarnelo::cli {

class DrawingOutput : public BatchOutput {
public:
    std::string_view step() const override { return "drawing"; }
    void Write(calc::DesignState& state, calc::HeadlessForm& form,
               const std::filesystem::path& outDir, nlohmann::ordered_json& results) override;
};

// The command text as a CAD program's SCRIPT command reads it: every CR becomes CR LF.
std::string ScriptFileText(std::string_view commandText);

}  // namespace tarnelo::cli
