// The batch command's drawing: one call from command text to drawing.dxf, .svg and .pdf.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cad/RejectedAnswer.h"

namespace tarnelo::cad {

// Runs `commandText` on a new document from the template and writes drawing.dxf, drawing.svg
// and drawing.pdf into `outDir`, each atomically. Returns the rejected answers. Throws
// std::runtime_error (message names the path) for a missing or unreadable template or a file
// that cannot be written. Makes its own offscreen QGuiApplication when none exists.
std::vector<RejectedAnswer> ExportDrawing(const std::string& commandText,
                                          const std::filesystem::path& templatePath,
                                          const std::filesystem::path& outDir);

}  // namespace tarnelo::cad
