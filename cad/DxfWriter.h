// Our own DXF R2000 writer: tables, dimension blocks, hatches with their pattern lines, texts in
// code page 1251.
#pragma once

#include <string>

#include "cad/Drawing.h"

namespace tarnelo::cad {

std::string DxfText(const Drawing& drawing);

}  // namespace tarnelo::cad
