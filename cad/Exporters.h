// Files made from a drawing: SVG and PDF exact in millimetres, PNG previews. One file per format.
#pragma once

#include <filesystem>
#include <string>

#include "cad/Drawing.h"
#include "cad/Renderer.h"

namespace tarnelo::cad {

// The SVG document of the whole sheet (viewBox in millimetres).
std::string SvgText(const Drawing& drawing, const RenderOptions& options = {});
void WriteSvg(const Drawing& drawing, const std::filesystem::path& path,
              const RenderOptions& options = {});

// PDF and PNG paint through Qt and need a QGuiApplication (the offscreen platform will do).
void WritePdf(const Drawing& drawing, const std::filesystem::path& path,
              const RenderOptions& options = {});
void WritePng(const Drawing& drawing, const std::filesystem::path& path, double pixelsPerMm = 4,
              const RenderOptions& options = {true});

}  // namespace tarnelo::cad
