// Shapes moved as the drawing application's commands move them: mirrored in a line, enlarged
// about a point.
#pragma once

#include "cad/Drawing.h"

namespace tarnelo::cad {

// The mirror image of p in the line a-b.
Point Reflect(Point p, Point a, Point b);
// The mirror image of a shape in the line a-b; texts keep reading forwards (MIRRTEXT 0).
Shape Mirrored(const Shape& shape, Point a, Point b);
// A shape enlarged by f about the base point; text heights and hatch spacing with it.
Shape Scaled(const Shape& shape, Point base, double f);

}  // namespace tarnelo::cad
