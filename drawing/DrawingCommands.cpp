// The drawing and close commands of tab 5 over the form's port.
#include "DrawingCommands.h"

#include <exception>
#include <string>
#include <vector>

#include "Annotations.h"
#include "DrawWormWheel.h"
#include "WormDrawing.h"
#include "calc/WormShaft.h"

namespace tarnelo::drawing {
namespace {

// Shown when the drawing application fails with something that carries no text.
constexpr const char* kUnknownFailure = "Програма креслення повідомила про невідому помилку";

calc::StepOutcome Failed(calc::UiPort& ui, const std::string& text) {
    ui.showMessage({text, calc::MessageKind::Error, false});
    return {false, text};
}

// Draws one sheet with `build` (the wheel's or the worm's, returning what it drew) and says how it
// went: the title block's entries as the tab shows them now, also those edited after
// "Запам'ятати"; the close command on; a sheet the application drew only in part said at once,
// with the first refusal; what the sheet could not do as asked (its scale, the requirements'
// room) said in one box.
template <class Build>
calc::StepOutcome DrawSheet(calc::DesignState& s, calc::UiPort& ui, Build build) {
    calc::StoreTitleBlock(s, ui);
    std::vector<std::string> notes;
    std::vector<std::string> refused;
    try {
        auto sheet = build();
        notes = std::move(sheet.Notes);
        refused = std::move(sheet.Refused);
    } catch (const std::exception& error) {
        return Failed(ui, error.what());
    } catch (...) {
        return Failed(ui, kUnknownFailure);
    }
    ui.setEnabled("Button3", true);
    ui.setEnabled("N10", true);
    if (!refused.empty())
        ui.showMessage({IncompleteDrawingText(refused), calc::MessageKind::Error, false});
    if (!notes.empty()) {
        std::string text;
        for (const std::string& note : notes) text += (text.empty() ? "" : "\n") + note;
        ui.showMessage({text, calc::MessageKind::Message, false});
    }
    return {};
}

}  // namespace

std::string IncompleteDrawingText(const std::vector<std::string>& refused) {
    return "Креслення вийшло неповним: програма креслення не прийняла " +
           std::to_string(refused.size()) + " відповідей (перша — " +
           (refused.empty() ? std::string() : refused.front()) + ").";
}

calc::StepOutcome Button2Click(calc::DesignState& s, calc::UiPort& ui, DrawingApp& app,
                               const std::string& templatePath) {
    return DrawSheet(s, ui, [&] {
        return DrawWormWheel(s, app, templatePath, SplitLines(ui.text("Memo1")));
    });
}

calc::StepOutcome Button7Click(calc::DesignState& s, calc::UiPort& ui, DrawingApp& app,
                               const std::string& wormTemplatePath) {
    return DrawSheet(s, ui, [&] {
        return DrawWorm(s, calc::ReadShaftInputs(ui), app, wormTemplatePath);
    });
}

calc::StepOutcome Button3Click(calc::UiPort& ui, DrawingApp& app) {
    try {
        app.Quit();
    } catch (const std::exception& error) {
        return Failed(ui, error.what());
    } catch (...) {
        return Failed(ui, kUnknownFailure);
    }
    return {};
}

}  // namespace tarnelo::drawing
