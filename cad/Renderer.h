// The one interface every output of the drawing draws through (SVG, PDF, PNG, the viewer). The
// painter of the entity model turns arcs into polylines and applies line types itself, so each
// renderer only draws straight strokes, filled triangles and texts, exact in millimetres.
#pragma once

#include <vector>

#include "cad/Drawing.h"

namespace tarnelo::cad {

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
};

struct Stroke {
    double width = 0.25;  // mm
    Rgb color;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Coordinates are sheet millimetres with y upwards, origin at the sheet's lower left corner.
    virtual void Polyline(const std::vector<Point>& points, const Stroke& stroke) = 0;
    virtual void Triangle(const SolidShape& triangle, Rgb fill) = 0;
    // `text.text` is already decoded UTF-8 (no "%%" codes).
    virtual void Text(const TextShape& text, Rgb color) = 0;
};

struct RenderOptions {
    bool layerColours = false;  // false: everything black, as printed
};

// Draws every entity of the drawing in order.
void RenderDrawing(const Drawing& drawing, Renderer& renderer, const RenderOptions& options = {});

// The area a file shows: the sheet's frame, k times the paper in drawing units, plotted at 1:k
// on the paper's size. What lies beyond the sheet is not shown.
struct Page {
    double x0 = 0, y0 = 0, width = 0, height = 0;  // drawing units
    double scale = 1;                              // k: drawing units per millimetre of paper
    double paperWidth() const { return width / scale; }
    double paperHeight() const { return height / scale; }
};
Page PageOf(const Drawing& drawing);

// The colour of a DXF colour number on white paper.
Rgb PaperColour(int colorIndex);

}  // namespace tarnelo::cad
