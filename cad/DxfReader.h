// Reads a DXF file into the entity model: layers, line types, the dimension settings of the
// header and the plain entities a sheet template holds (lines, polylines, arcs, circles, texts).
#pragma once

#include <string_view>

#include "cad/Drawing.h"

namespace tarnelo::cad {

// Throws std::runtime_error (Ukrainian text) when the content is no DXF.
Drawing ReadDxf(std::string_view content);

}  // namespace tarnelo::cad
