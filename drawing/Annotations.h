// The texts of the sheet: title block, the wheel's parameter table and technical requirements.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/DesignState.h"

namespace tarnelo::drawing {

// Appends the title-block texts, the values of the parameter table (GOST 2.406) and the lines
// of the technical requirements, the last line first, to `script` (after the switch to the text
// layer). The values are the design's as calculated.
// Paper positions and heights are drawn k times enlarged (the sheet's scale denominator). Each
// entry is laid into its cell by CellEntry; requirements wrap at the title block's width.
// Returns what the user should know (entries cut, requirement lines left off).
std::vector<std::string> AppendAnnotations(std::string& script, const calc::DesignState& s,
                                           const std::vector<std::string>& requirementLines,
                                           double k = 1);
struct CommandScript;
// The same appended to a marked script (each command's beginning, each text's place).
std::vector<std::string> AppendAnnotations(CommandScript& script, const calc::DesignState& s,
                                           const std::vector<std::string>& requirementLines,
                                           double k = 1);

class CommandText;
// A cell of the sheet's tables (paper millimetres) and how its entry may be laid: the largest
// text height, the rotation (180: upside down, from the right edge) and the most lines.
struct SheetCell {
    double left, right, bottom, top;
    double height;
    double rotation;
    int lines;
};
// One entry inside its cell, measured without the style's width factor (some readers ignore
// it): at the cell's height on one line, else on two lines where the cell allows, else at the
// next smaller height of GOST 2.304 down to 2.5 mm, else cut to what fits (false is returned).
bool CellEntry(CommandText& c, const SheetCell& cell, const std::string& text, double k);

// A requirement line broken at blanks (inside a word where it must) into lines no wider
// than `width` at `height`; a byte outside UTF-8 becomes U+FFFD.
std::vector<std::string> WrapLine(const std::string& line, double height, double width);

// A title-block entry as the sheet shows it: blanks and control characters removed at both
// ends, a line break inside (which would end the answer early) turned into a blank.
std::string StampText(std::string_view entry);

// The lines of the requirements box: split at each line break (CR LF, LF or CR); a break at the
// very end starts no further line, and an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace tarnelo::drawing
