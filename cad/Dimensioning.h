// Dimensions as a CAD program draws them: extension lines, the dimension line with arrows and
// the text above it, built into the parts the exporters draw.
#pragma once

#include <optional>
#include <string>

#include "cad/Drawing.h"

namespace tarnelo::cad {

enum class LinearDirection { Automatic, Horizontal, Vertical };

// A linear dimension between the extension-line origins o1 and o2 with its dimension line
// through `location`. `userText` empty shows the measured value; "<>" in it stands for that value,
// "%%c" etc. are kept for the renderers, "\X" puts the rest on a second line below the line.
// The texts take the text style's `widthFactor`.
DimensionShape MakeLinearDimension(Point o1, Point o2, Point location, LinearDirection direction,
                                   const std::string& userText, const DimensionStyle& style,
                                   double widthFactor);

// A radius dimension of `arc`, the leader running from the arc towards `location`.
DimensionShape MakeRadiusDimension(const ArcShape& arc, Point location, const std::string& userText,
                                   const DimensionStyle& style, double widthFactor);

// The measured value as the dimension shows it: at most style.decimals decimals, no trailing
// zeros, the style's decimal separator.
std::string MeasuredText(double value, const DimensionStyle& style);

}  // namespace tarnelo::cad
