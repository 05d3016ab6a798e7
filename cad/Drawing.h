// The entity model of one drawing: layers, line types, styles and the drawn entities. Every
// exporter and the viewer read this model; the command interpreter and the template fill it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "cad/Geometry.h"
#include "drawing/TextMetrics.h"

namespace tarnelo::cad {

// A dash pattern in millimetres: a positive length is a dash, a negative one a gap, 0 a dot.
struct LineType {
    std::string name;
    std::string description;
    std::vector<double> pattern;  // empty: continuous
};

struct Layer {
    std::string name;
    int color = 7;  // DXF colour number (group 62)
    std::string lineType = "Continuous";
    int lineWeight = 25;  // hundredths of a millimetre
    bool locked = false;  // the sheet's format: never selected, never a hatch boundary
};

struct LineShape {
    Point a, b;
};

// An arc as a CAD program keeps it: centre, radius, angles counter-clockwise in degrees. The
// points the command gave stay with it: boundary detection joins the arc to the lines there.
struct ArcShape {
    Point centre;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 360;
    Point start, end;
    bool full = false;  // a whole circle (start and end on one direction)
};

enum class TextAlign { Left, Centre, Right };

// One line of text; `text` keeps the codes as typed ("%%c"), renderers decode them.
struct TextShape {
    Point position;
    double height = 3.5;
    double rotation = 0;  // degrees
    std::string text;
    TextAlign align = TextAlign::Left;
    double widthFactor = 1;  // glyphs narrowed (<1) or widened along the baseline
};

// A filled triangle (dimension arrowheads).
struct SolidShape {
    Point a, b, c;
};

struct BoundaryEdge {
    Point start, end;
    bool arc = false;
    Point centre;
    double radius = 0;
    bool ccw = true;  // direction of travel from start to end
};
using BoundaryLoop = std::vector<BoundaryEdge>;

struct HatchShape {
    std::string pattern = "ANSI31";
    double scale = 1;
    double angle = 0;
    std::vector<BoundaryLoop> loops;  // the outer loop first, then the islands
    Point seed;
    std::vector<LineShape> lines;  // the pattern lines clipped to the region
};

struct DimensionShape {
    enum class Kind { Linear, Radius };
    Kind kind = Kind::Linear;
    Point origin1, origin2;  // linear: extension-line origins; radius: centre and arc point
    Point linePoint;         // a point of the dimension line (DXF code 10)
    Point textPoint;         // middle of the text
    double rotation = 0;     // linear: 0 horizontal, 90 vertical
    double measurement = 0;
    std::string userText;  // as given with "_t", empty for the measured value
    // What is drawn: extension and dimension lines, arrowheads, texts.
    std::vector<LineShape> lines;
    std::vector<SolidShape> arrows;
    std::vector<TextShape> texts;
};

using Shape = std::variant<LineShape, ArcShape, TextShape, SolidShape, HatchShape, DimensionShape>;

struct Entity {
    std::uint64_t id = 0;  // the entity name a Lisp expression sees; 0 for the template's entities
    std::string layer;
    Shape shape;
};

// The settings of dimensions that the command text leaves at the template's values.
struct DimensionStyle {
    double textHeight = 3.5;
    double arrowSize = 3;
    double extensionBeyond = 2;  // extension line past the dimension line
    double extensionOffset = 0;  // gap between the origin and the extension line
    double textGap = 1;          // text above the dimension line
    int decimals = 2;
    char decimalSeparator = ',';
    int zeroSuppression = 8;  // DIMZIN: trailing zeros of the decimals dropped
    double scale = 1;         // DIMSCALE: sizes above are paper sizes, drawn this many times
};

struct Drawing {
    std::vector<LineType> lineTypes;
    std::vector<Layer> layers;
    DimensionStyle dimensionStyle;
    std::string textFont = drawing::kFontFile;
    double textWidthFactor = 1;  // of the text style; every new text takes it
    std::string currentLayer = "0";
    std::vector<Entity> entities;
    double sheetWidth = 594;  // the paper, in millimetres
    double sheetHeight = 420;
    // The sheet's scale denominator k: the paper's frame, tables and texts stand k times enlarged
    // in the drawing, the views at full size; the sheet is plotted at 1:k.
    double plotScale = 1;
    double lineTypeScale = 1;  // LTSCALE: dash lengths of the line types times this

    const Layer* FindLayer(const std::string& name) const;  // case-insensitive
    const LineType* FindLineType(const std::string& name) const;
};

Box Extents(const Shape& shape);
Box Extents(const Drawing& drawing);

}  // namespace tarnelo::cad
