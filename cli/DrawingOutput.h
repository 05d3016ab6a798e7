// The batch run's drawing step: the drawing made on the built-in drawing application as the
// window makes it, its sizes and points in results.json, and the drawing saved in every export
// format (drawing.dxf, .svg, .pdf, .scr).
#pragma once

#include "cli/BatchRun.h"

namespace tarnelo::cli {

class DrawingOutput : public BatchOutput {
public:
    std::string_view step() const override { return "drawing"; }
    void Write(calc::DesignState& state, calc::HeadlessForm& form,
               const std::filesystem::path& outDir, nlohmann::ordered_json& results) override;
};

}  // namespace tarnelo::cli
