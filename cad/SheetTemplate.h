// The sheet the drawing starts from: layers with ESKD line types, the A2 frame, the title block
// (GOST 2.104 form 1), the worm-wheel parameter table (GOST 2.406) and the upside-down
// designation box. resources/tarnelo.dxf is this sheet written by make_template.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string_view>

#include "cad/Drawing.h"
#include "drawing/Layers.h"

namespace tarnelo::cad {

// Layers of the sheet's format itself; locked, so no command selects or hatches against them.
inline constexpr const char* kFrameLayer = drawing::kLayerFrame;
inline constexpr const char* kGridLayer = drawing::kLayerGrid;

Drawing MakeSheetTemplate();

// A parameter table of GOST 2.406 on a sheet: its columns' x (name | symbol | value) and the
// height of its labels; the rows from the top down.
struct ParameterTableColumns {
    double left, name, symbol, right;
    double labelHeight;
};
struct ParameterTableRow {
    double bottom, top;
    std::string_view name;
    std::string_view symbol;
};
// The table's thick outline, column lines and lines between its parts, the thin lines between
// its rows, and each row's name and symbol; a name too long for its cell on two lines.
void AddParameterTable(Drawing& d, const ParameterTableColumns& columns,
                       std::span<const ParameterTableRow> rows,
                       std::initializer_list<double> partBoundaries);
// The worm's A3 sheet: the same layers, title block and corner box, the worm's parameter table.
// resources/tarnelo-worm.dxf is this sheet written by make_template.
Drawing MakeWormSheetTemplate();

// A user's own template: the sheet read from a DXF file. Throws std::runtime_error whose
// message names the path when the file is missing, unreadable or lacks one of the six drawing
// layers.
Drawing LoadSheetTemplate(const std::filesystem::path& path);

}  // namespace tarnelo::cad
