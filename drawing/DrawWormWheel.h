// The drawing of the worm wheel from start to end: geometry, then the drawing application.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "DrawingApp.h"
#include "WheelDrawing.h"
#include "calc/DesignState.h"

namespace tarnelo::drawing {

// The template of the sheet (layers, text style, frame, title block, parameter-table labels),
// shipped as a DXF file beside the executable.
inline constexpr std::string_view kTemplateFileName = "tarnelo.dxf";

// Directory of the running executable (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path ExecutableDirectory();

// The template beside the executable in `executableDirectory`, or where an installed program
// keeps it (../share/tarnelo/ from bin/) when none lies beside it.
std::string TemplatePath(const std::filesystem::path& executableDirectory);
// The same for another template file (the worm's sheet).
std::string TemplatePath(const std::filesystem::path& executableDirectory,
                         std::string_view fileName);

// The whole command text of one drawing: the drawing steps, then the annotations.
std::string BuildDrawingText(const calc::DesignState& s, const WheelDrawing& w,
                             const std::vector<std::string>& requirementLines);

// The same with the beginning of every command marked; the notes for the user are appended to
// `notes` when given.
CommandScript BuildDrawingScript(const calc::DesignState& s, const WheelDrawing& w,
                                 const std::vector<std::string>& requirementLines,
                                 std::vector<std::string>* notes = nullptr);

// Computes the geometry first (an error there: nothing contacted, the error propagates), then
// connects, shows the application, adds a document from the template, builds the whole text and
// sends it in one call. Errors of the application propagate as DrawingAppError.
WheelDrawing DrawWormWheel(const calc::DesignState& s, DrawingApp& app, const std::string& templatePath,
                           const std::vector<std::string>& requirementLines);

}  // namespace tarnelo::drawing
