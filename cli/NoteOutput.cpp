// The batch run's calculation note.
#include "NoteOutput.h"

#include "cad/OffscreenGui.h"
#include "note/NoteWriter.h"

namespace tarnelo::cli {

report::NoteProgress ProgressOfStop(const std::optional<Stop>& stop) {
    report::NoteProgress progress;
    if (!stop) return progress;
    const std::string& step = stop->step;
    if (step == "load") {
        progress.stage = report::NoteStage::Nothing;
    } else if (step == "bronze" || step == "sizing") {
        progress.stage = report::NoteStage::Load;
    } else if (step == "module" || step == "verification") {
        progress.stage = report::NoteStage::Sizing;
    } else {
        return progress;  // the calculation itself ran through
    }
    progress.stoppedAt = step;
    progress.reason = stop->error;
    return progress;
}

void NoteOutput::Write(calc::DesignState& state, calc::HeadlessForm&,
                       const std::filesystem::path& outDir, nlohmann::ordered_json& results) {
    std::optional<Stop> stop;
    if (const auto& stopped = results["stopped"]; stopped.is_object()) {
        stop = Stop{stopped["step"].get<std::string>(), stopped["error"].get<std::string>()};
    }
    const report::CalculationNote note = report::BuildCalculationNote(state, ProgressOfStop(stop));
    cad::OffscreenGui gui;  // fonts
    note::WriteNote(note, outDir / "note.pdf", outDir / "note.odt", created);
    written_.push_back("note.pdf");
    written_.push_back("note.odt");
}

}  // namespace tarnelo::cli
