// The batch run's worm drawing.
#include "WormOutput.h"

#include "cad/BuiltInDrawingApp.h"
#include "cad/ExportFormat.h"
#include "cad/OffscreenGui.h"
#include "drawing/DrawWormWheel.h"
#include "drawing/DrawingCommands.h"
#include "drawing/WormDrawing.h"

namespace tarnelo::cli {

std::vector<std::string> WormOutput::FileNames() const {
    std::vector<std::string> names;
    for (const cad::ExportFormatInfo& format : cad::kExportFormats)
        names.push_back("worm" + std::string(format.extension));
    return names;
}

void WormOutput::Write(calc::DesignState& state, calc::HeadlessForm& form,
                       const std::filesystem::path& outDir, nlohmann::ordered_json& results) {
    cad::BuiltInDrawingApp app;
    drawing::WormDrawing worm;
    try {
        worm = drawing::DrawWorm(state, calc::ReadShaftInputs(form), app, templatePath);
    } catch (const calc::CalcError& error) {
        throw StepStopped(error.what());
    }
    nlohmann::ordered_json sizes;
    sizes["scale"] = worm.ScaleText;
    sizes["designation"] = worm.Designation;
    sizes["D1"] = state.D1;
    sizes["Da1"] = state.Da1;
    sizes["Df1"] = state.Df1;
    sizes["B1"] = state.B1;
    const calc::WormShaft& shaft = worm.shaft;
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, double>>{
             {"EndDiameter", shaft.EndDiameter},
             {"EndLength", shaft.EndLength},
             {"JournalDiameter", shaft.JournalDiameter},
             {"SealJournalLength", shaft.SealJournalLength},
             {"JournalLength", shaft.JournalLength},
             {"CollarDiameter", shaft.CollarDiameter},
             {"CollarLength", shaft.CollarLength},
             {"TotalLength", shaft.TotalLength},
             {"KeyWidth", shaft.KeyWidth},
             {"KeyHeight", shaft.KeyHeight},
             {"KeyDepth", shaft.KeyDepth},
             {"KeyLength", shaft.KeyLength},
             {"AllowableShear", shaft.AllowableShear},
             {"ChordThickness", shaft.ChordThickness},
             {"ChordHeight", shaft.ChordHeight},
             {"Lead", shaft.Lead},
         })
        sizes[name] = value;
    results["worm"] = std::move(sizes);
    for (const std::string& note : worm.Notes)
        results["messages"].push_back({{"text", note}, {"kind", "message"}, {"beep", false}});
    const cad::Document& document = *app.ActiveDocument();
    cad::OffscreenGui gui;  // the PDF's fonts
    for (const cad::ExportFormatInfo& format : cad::kExportFormats) {
        const std::string name = "worm" + std::string(format.extension);
        cad::ExportDocument(document, format.format, outDir / name, created);
        written_.push_back(name);
    }
    nlohmann::ordered_json rejected = nlohmann::ordered_json::array();
    for (const auto& answer : document.rejected) rejected.push_back(cad::DescribeRejected(answer));
    results["worm"]["rejected"] = std::move(rejected);
    if (!worm.Refused.empty()) {
        throw StepStopped(drawing::IncompleteDrawingText(worm.Refused) +
                          " Файли креслення черв'яка записано для перегляду.");
    }
}

}  // namespace tarnelo::cli
