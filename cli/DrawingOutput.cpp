// The batch run's drawing step.
#include "DrawingOutput.h"

#include "cad/BuiltInDrawingApp.h"
#include "cad/ExportFormat.h"
#include "cad/OffscreenGui.h"
#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/DrawingCommands.h"
#include "drawing/DrawingSummary.h"

namespace tarnelo::cli {

std::vector<std::string> DrawingOutput::FileNames() const {
    std::vector<std::string> names;
    for (const cad::ExportFormatInfo& format : cad::kExportFormats)
        names.push_back("drawing" + std::string(format.extension));
    return names;
}

void DrawingOutput::Write(calc::DesignState& state, calc::HeadlessForm& form,
                          const std::filesystem::path& outDir, nlohmann::ordered_json& results) {
    cad::BuiltInDrawingApp app;
    const drawing::WheelDrawing wheel = drawing::DrawWormWheel(
        state, app, templatePath,
        requirements ? *requirements : drawing::SplitLines(form.text("Memo1")));
    results["drawing"] =
        nlohmann::ordered_json::parse(drawing::DrawingSummary(state, wheel).dump());
    // What the sheet could not do as asked (its scale, the requirements' room) is for the user.
    for (const std::string& note : wheel.Notes)
        results["messages"].push_back({{"text", note}, {"kind", "message"}, {"beep", false}});
    const cad::Document& document = *app.ActiveDocument();
    cad::OffscreenGui gui;  // the PDF's fonts
    for (const cad::ExportFormatInfo& format : cad::kExportFormats) {
        const std::string name = "drawing" + std::string(format.extension);
        cad::ExportDocument(document, format.format, outDir / name, created);
        written_.push_back(name);
    }
    // Every answer the drawing application could not take (a valid design gives none); the
    // files stay for a look, the run counts as stopped.
    nlohmann::ordered_json rejected = nlohmann::ordered_json::array();
    for (const auto& answer : document.rejected) rejected.push_back(cad::DescribeRejected(answer));
    results["drawing"]["rejected"] = std::move(rejected);
    if (!wheel.Refused.empty()) {
        throw StepStopped(drawing::IncompleteDrawingText(wheel.Refused) +
                          " Файли креслення записано для перегляду.");
    }
}

}  // namespace tarnelo::cli
