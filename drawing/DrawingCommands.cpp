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

}  // namespace

std::string IncompleteDrawingText(const std::vector<std::string>& refused) {
    return "Креслення вийшло неповним: програма креслення не прийняла " +
           std::to_string(refused.size()) + " відповідей (перша — " +
           (refused.empty() ? std::string() : refused.front()) + ").";
}

calc::StepOutcome Button2Click(calc::DesignState& s, calc::UiPort& ui, DrawingApp& app,
                               const std::string& templatePath) {
    // The entries as the tab shows them now, also those edited after "Запам'ятати".
    calc::StoreTitleBlock(s, ui);
    std::vector<std::string> notes;
    std::vector<std::string> refused;
    try {
        WheelDrawing w = DrawWormWheel(s, app, templatePath, SplitLines(ui.text("Memo1")));
        notes = std::move(w.Notes);
        refused = std::move(w.Refused);
    } catch (const std::exception& error) {
        return Failed(ui, error.what());
    } catch (...) {
        return Failed(ui, kUnknownFailure);
    }
    ui.setEnabled("Button3", true);
    ui.setEnabled("N10", true);
    // A sheet the application drew only in part is said at once, with the first refusal.
    if (!refused.empty())
        ui.showMessage({IncompleteDrawingText(refused), calc::MessageKind::Error, false});
    // The sheet is drawn; what it could not do as asked (its scale, the requirements' room) is
    // said in one box.
    if (!notes.empty()) {
        std::string text;
        for (const std::string& note : notes) text += (text.empty() ? "" : "\n") + note;
        ui.showMessage({text, calc::MessageKind::Message, false});
    }
    return {};
}

calc::StepOutcome Button7Click(calc::DesignState& s, calc::UiPort& ui, DrawingApp& app,
                               const std::string& wormTemplatePath) {
    calc::StoreTitleBlock(s, ui);
    std::vector<std::string> notes;
    std::vector<std::string> refused;
    try {
        WormDrawing w = DrawWorm(s, calc::ReadShaftInputs(ui), app, wormTemplatePath);
        notes = std::move(w.Notes);
        refused = std::move(w.Refused);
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
