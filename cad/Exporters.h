// The bytes of the files made from a drawing: SVG and PDF exact in millimetres, PNG previews, the
// command text as a script. One file per format; AtomicFile puts them on the disk.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "cad/Drawing.h"
#include "cad/Renderer.h"

namespace tarnelo::cad {

// The SVG document of the whole sheet (viewBox in millimetres).
std::string SvgText(const Drawing& drawing, const RenderOptions& options = {});

// PDF and PNG paint through Qt and need a QGuiApplication (the offscreen platform will do).
// `created` is the date the PDF says it was made, written in UTC.
std::string PdfBytes(const Drawing& drawing, const RenderOptions& options = {},
                     std::time_t created = std::time(nullptr));
std::string PngBytes(const Drawing& drawing, double pixelsPerMm = 4,
                     const RenderOptions& options = {true});

// The command text as a script file: every answer on its own line, each CR followed by LF.
std::string ScriptFileText(std::string_view commandText);

}  // namespace tarnelo::cad
