// The batch run's calculation note: note.pdf and note.odt in the output folder, also for a design
// whose calculation stopped (the note then ends where it stopped).
#pragma once

#include "cli/BatchRun.h"
#include "report/CalculationNote.h"

namespace tarnelo::cli {

class NoteOutput : public BatchOutput {
public:
    std::string_view step() const override { return "note"; }
    bool alsoWhenStopped() const override { return true; }
    void Write(calc::DesignState& state, calc::HeadlessForm& form,
               const std::filesystem::path& outDir, nlohmann::ordered_json& results) override;
    std::vector<std::string> FileNames() const override { return {"note.pdf", "note.odt"}; }
};

// How far the note goes for a run that stopped at `step` (the names of Stop::step); a step after
// the verification (the report, the drawing) leaves the calculation whole.
report::NoteProgress ProgressOfStop(const std::optional<Stop>& stop);

}  // namespace tarnelo::cli
