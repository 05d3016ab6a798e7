// The batch run's drawing step.
#include "DrawingOutput.h"

#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/DrawingSummary.h"
#include "drawing/RecordingDrawingApp.h"
#ifdef TARNELO_WITH_CAD
#include "cad/ExportDrawing.h"
#endif

namespace tarnelo::cli {

std::string ScriptFileText(std::string_view commandText) {
    std::string out;
    out.reserve(commandText.size() + commandText.size() / 8);
    for (char c : commandText) {
        out.push_back(c);
        if (c == '\r') out.push_back('\n');
    }
    return out;
}

void DrawingOutput::Write(calc::DesignState& state, calc::HeadlessForm& form,
                          const std::filesystem::path& outDir, nlohmann::ordered_json& results) {
    drawing::RecordingDrawingApp app;
    const std::string templatePath = drawing::TemplatePath(drawing::ExecutableDirectory());
    const drawing::WheelDrawing wheel =
        drawing::DrawWormWheel(state, app, templatePath, drawing::SplitLines(form.text("Memo1")));
    results["drawing"] = nlohmann::ordered_json::parse(drawing::DrawingSummary(state, wheel).dump());
    WriteFileAtomically(outDir / "drawing.scr", ScriptFileText(app.lastText()));
#ifdef TARNELO_WITH_CAD
    // The same text on the built-in drawing application: the drawing as DXF, SVG and PDF, and
    // every answer it could not take (a valid design gives none).
    nlohmann::ordered_json rejected = nlohmann::ordered_json::array();
    for (const auto& answer : cad::ExportDrawing(app.lastText(), templatePath, outDir)) {
        rejected.push_back(cad::DescribeRejected(answer));
    }
    results["drawing"]["rejected"] = std::move(rejected);
#endif
}

}  // namespace tarnelo::cli
