// The drawing of the worm wheel from start to end: geometry, then the drawing application.
#pragma once

#include <string>
#include <vector>

#include "DrawingApp.h"
#include "WheelDrawing.h"
#include "calc/DesignState.h"

namespace tarnelo::drawing {

// The whole command text of one drawing: the drawing steps, then the annotations.
std::string BuildDrawingText(const calc::DesignState& s, const WheelDrawing& w,
                             const std::vector<std::string>& requirementLines);

// The same with the beginning of every command marked; the notes for the user are appended to
// `notes` when given.
CommandScript BuildDrawingScript(const calc::DesignState& s, const WheelDrawing& w,
                                 const std::vector<std::string>& requirementLines,
                                 std::vector<std::string>* notes = nullptr);

// Computes the geometry first (an error there: nothing contacted, the error propagates), then
// starts and shows the application, adds a document on the wheel's sheet (`templatePath`: a
// user's template in place of the built-in one, or empty), builds the whole text and
// sends it in one call. Errors of the application propagate as DrawingAppError.
WheelDrawing DrawWormWheel(const calc::DesignState& s, DrawingApp& app, const std::string& templatePath,
                           const std::vector<std::string>& requirementLines);

}  // namespace tarnelo::drawing
