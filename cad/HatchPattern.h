// Hatch patterns: the pattern's definition lines and the lines clipped to a region.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cad/Drawing.h"

namespace tarnelo::cad {

// One family of parallel pattern lines (continuous), as a .pat file gives it at scale 1.
struct PatternLine {
    double angle;  // degrees
    double baseX, baseY;
    double shift;    // along the line
    double spacing;  // between neighbouring lines
};

// The definition of a pattern by name (case-insensitive); only continuous-line patterns.
std::optional<std::vector<PatternLine>> FindPattern(const std::string& name);

// The pattern lines of `hatch` (its pattern, scale and angle) clipped to its loops by the
// even-odd rule. Gives nothing when the lines would be denser than `maxLines`.
std::optional<std::vector<LineShape>> ClipPattern(const HatchShape& hatch,
                                                  std::size_t maxLines = 20000);

}  // namespace tarnelo::cad
