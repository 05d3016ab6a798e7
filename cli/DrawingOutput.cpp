// The batch run's drawing step.
#include "DrawingOutput.h"

#include "cad/BuiltInDrawingApp.h"
#include "cad/ExportFormat.h"
#include "cad/OffscreenGui.h"
#include "drawing/Annotations.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/DrawingSummary.h"

namespace tarnelo::cli {

void DrawingOutput::Write(calc::DesignState& state, calc::HeadlessForm& form,
                          const std::filesystem::path& outDir, nlohmann::ordered_json& results) {
    cad::BuiltInDrawingApp app;
    const drawing::WheelDrawing wheel =
        drawing::DrawWormWheel(state, app, drawing::TemplatePath(drawing::ExecutableDirectory()),
                               drawing::SplitLines(form.text("Memo1")));
    results["drawing"] =
        nlohmann::ordered_json::parse(drawing::DrawingSummary(state, wheel).dump());
    const cad::Document& document = *app.ActiveDocument();
    cad::OffscreenGui gui;  // the PDF's fonts
    for (const cad::ExportFormatInfo& format : cad::kExportFormats) {
        cad::ExportDocument(document, format.format,
                            outDir / ("drawing" + std::string(format.extension)));
    }
    // Every answer the drawing application could not take (a valid design gives none).
    nlohmann::ordered_json rejected = nlohmann::ordered_json::array();
    for (const auto& answer : document.rejected) rejected.push_back(cad::DescribeRejected(answer));
    results["drawing"]["rejected"] = std::move(rejected);
}

}  // namespace tarnelo::cli
