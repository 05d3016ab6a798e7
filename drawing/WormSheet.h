// The A3 sheet of the worm: its size, frame, title block and the worm's parameter table. The sheet
// template (cad) draws the grid and the labels from these rows, the drawing writes the values
// into them.
#pragma once

#include <array>
#include <string_view>

namespace tarnelo::drawing {

// A3 landscape; the frame 20 mm from the left edge and 5 mm from the others.
inline constexpr double kWormSheetWidth = 420, kWormSheetHeight = 297;
// The wheel's A2 sheet puts the title block at x 404; the A3 sheet 174 mm further left.
inline constexpr double kWormStampShiftX = 420.0 - 594.0;
inline constexpr double kWormStampShiftY = 0;
// The upside-down designation box at the frame's top left moves down with the top edge.
inline constexpr double kWormCornerShiftY = 297.0 - 420.0;

// GOST 2.406 parameter table of a worm, at the frame's upper right: name 65 | symbol 10 | value 35.
inline constexpr double kWormTableLeft = 305, kWormTableName = 370, kWormTableSymbol = 380,
                        kWormTableRight = 415;
inline constexpr double kWormTableLabelHeight = 3.5;

struct WormTableRow {
    double bottom, top;
    std::string_view name;
    std::string_view symbol;
};
// Three parts: the worm and its thread; the data for checking the thread; reference data. The
// angles have no symbol: Greek letters are not in the DXF's code page.
inline constexpr std::array<WormTableRow, 13> kWormTableRows{{
    {284, 292, "Модуль", "m"},
    {276, 284, "Число витків", "z1"},
    {268, 276, "Вид черв'яка", ""},
    {256, 268, "Ділильний кут підйому лінії витка", ""},
    {248, 256, "Напрям лінії витка", ""},
    {240, 248, "Кут профілю", ""},
    {228, 240, "Вихідний твірний черв'як", ""},
    {216, 228, "Ступінь точності за ГОСТ 3675-81", ""},
    {204, 216, "Ділильна товщина по хорді витка", "sa1"},
    {192, 204, "Висота до хорди витка", "ha1"},
    {180, 192, "Ділильний діаметр черв'яка", "d1"},
    {172, 180, "Хід витка", "pz1"},
    {160, 172, "Позначення креслення спряженого колеса", ""},
}};
// The thick lines between the parts: above the first row of the second and of the third part.
inline constexpr double kWormTablePart2 = 216, kWormTablePart3 = 192;
// The values, each centred in its row: x and height.
inline constexpr double kWormValueX = 382, kWormValueHeight = 3.5, kWormValueLimit = 414.5;

// The technical requirements: above the title block at its left edge, up to below the table.
inline constexpr double kWormRequirementsX = 230, kWormRequirementsBase = 66,
                        kWormRequirementsTop = 156, kWormRequirementsWidth = 184.5,
                        kWormRequirementsHeight = 4;

}  // namespace tarnelo::drawing
