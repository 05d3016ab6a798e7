// Our own DXF R2000 writer: tables, dimension blocks, hatches with their pattern lines, texts in
// code page 1251.
#pragma once

#include <filesystem>
#include <string>

#include "cad/Drawing.h"

namespace tarnelo::cad {

std::string DxfText(const Drawing& drawing);
void WriteDxf(const Drawing& drawing, const std::filesystem::path& path);  // atomically

}  // namespace tarnelo::cad
