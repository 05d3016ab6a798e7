// The drawing and close commands of tab 5 over the form's port.
#include "DrawingCommands.h"

#include <exception>

#include "Annotations.h"
#include "DrawWormWheel.h"

namespace tarnelo::drawing {
namespace {

calc::StepOutcome Failed(calc::UiPort& ui, const std::string& text) {
    ui.showMessage({text, calc::MessageKind::Error, false});
    return {false, text};
}

}  // namespace

calc::StepOutcome Button2Click(calc::DesignState& s, calc::UiPort& ui, DrawingApp& app,
                               const std::string& templatePath) {
    try {
        DrawWormWheel(s, app, templatePath, SplitLines(ui.text("Memo1")));
    } catch (const std::exception& error) {
        return Failed(ui, error.what());
    }
    ui.setEnabled("Button3", true);
    ui.setEnabled("N10", true);
    return {};
}

calc::StepOutcome Button3Click(calc::UiPort& ui, DrawingApp& app) {
    try {
        app.Quit();
    } catch (const std::exception& error) {
        return Failed(ui, error.what());
    }
    return {};
}

}  // namespace tarnelo::drawing
