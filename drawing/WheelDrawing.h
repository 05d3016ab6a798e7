// The drawn worm wheel: every size of the construction and the points P1 ... P62 of the sheet.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CheckedMath.h"
#include "calc/DesignState.h"
#include "calc/DesignTables.h"
#include "calc/SheetScale.h"

namespace tarnelo::drawing {

// A point of the sheet in millimetres. Each coordinate is a whole number, turned into its text
// once, when the point is computed.
struct SheetPoint {
    double x = 0;
    double y = 0;
    std::string xText;
    std::string yText;
    std::string xyText;  // "x,y", the form the command line takes

    const std::string& text() const { return xyText; }
};

// What the drawing shows: the design values it draws (as calculated) and the sizes of the
// construction, each as a machinist reads it off the sheet.
struct WheelDrawing {
    double B2 = 0;
    double Aw = 0;
    double X = 0;
    double DaM2 = 0;
    double BoreDiameter = 0;
    double HubLength = 0;
    double HubDiameter = 0;
    double DiscThickness = 0;
    double DiscOffset = 0;
    double HoleDiameter = 0;
    double BoreChamfer = 0;  // the bore's and the hub's outer chamfer
    double CrownThickness = 0;
    double TipChamfer = 0;
    double AuxDepth = 0;
    double CrownInnerDiameter = 0;
    double RimInnerDiameter = 0;
    double HoleCircleDiameter = 0;
    double WormRadius = 0;
    double ThroatRadius = 0;
    double RootArcRadius = 0;
    double CrownArcRadius = 0;
    double AuxArcRadius = 0;
    double KeyWidth = 0;
    double KeywayDepth = 0;
    double OriginX = 0;
    double OriginY = 0;

    // The sheet's scale denominator k from the title block's scale text ("1:2" -> 2, "2:1" ->
    // 0.5): the views stay at full size, the paper and its texts are drawn k times enlarged.
    double SheetScale = 1;
    // What the user should know about the sheet (an unreadable scale, views that do not fit).
    std::vector<std::string> Notes;
    // The answers of the command text that the drawing application refused: the sheet is not
    // complete. Filled once the text is sent.
    std::vector<std::string> Refused;

    static constexpr int kPointCount = 62;
    std::array<SheetPoint, kPointCount> points;

    // P(1) ... P(62).
    const SheetPoint& P(int n) const { return points[static_cast<std::size_t>(n - 1)]; }
    SheetPoint& P(int n) { return points[static_cast<std::size_t>(n - 1)]; }
};

// How far from the sheet's origin a size or point of the drawing may lie, in mm. The A2 sheet at
// the smallest scale of the list (1:5) reaches 2970 mm; a wheel beyond this bound is no drawing
// of the sheet, and the drawing application would refuse its points.
inline constexpr double kSheetReach = 100000;

// The sizes by name, in the order of the record, for the batch command's results.
struct WheelSize {
    std::string_view name;
    double WheelDrawing::*field;
};
inline constexpr std::array<WheelSize, 22> kWheelSizes{{
    {"BoreDiameter", &WheelDrawing::BoreDiameter},
    {"HubLength", &WheelDrawing::HubLength},
    {"HubDiameter", &WheelDrawing::HubDiameter},
    {"DiscThickness", &WheelDrawing::DiscThickness},
    {"DiscOffset", &WheelDrawing::DiscOffset},
    {"HoleDiameter", &WheelDrawing::HoleDiameter},
    {"BoreChamfer", &WheelDrawing::BoreChamfer},
    {"CrownThickness", &WheelDrawing::CrownThickness},
    {"TipChamfer", &WheelDrawing::TipChamfer},
    {"AuxDepth", &WheelDrawing::AuxDepth},
    {"CrownInnerDiameter", &WheelDrawing::CrownInnerDiameter},
    {"RimInnerDiameter", &WheelDrawing::RimInnerDiameter},
    {"HoleCircleDiameter", &WheelDrawing::HoleCircleDiameter},
    {"WormRadius", &WheelDrawing::WormRadius},
    {"ThroatRadius", &WheelDrawing::ThroatRadius},
    {"RootArcRadius", &WheelDrawing::RootArcRadius},
    {"CrownArcRadius", &WheelDrawing::CrownArcRadius},
    {"AuxArcRadius", &WheelDrawing::AuxArcRadius},
    {"KeyWidth", &WheelDrawing::KeyWidth},
    {"KeywayDepth", &WheelDrawing::KeywayDepth},
    {"OriginX", &WheelDrawing::OriginX},
    {"OriginY", &WheelDrawing::OriginY},
}};

// A wheel that cannot be drawn with these sizes; what() names the cause and the remedy. It is
// an arithmetic error of the drawing step, so whoever reports calculation errors reports it.
class WheelGeometryError : public calc::CalcError {
public:
    using calc::CalcError::CalcError;
};

// Derives the sizes and points of the drawing from the design as calculated; the design is
// only read. Throws WheelGeometryError when a tooth-zone arc does not reach the face or the
// outer cylinder or when a size or point is not finite or lies beyond kSheetReach,
// calc::CalcError on any other invalid arithmetic.
WheelDrawing ComputeWheelDrawing(const calc::DesignState& s);

// The scale list and the reading of a scale text belong to the calculation's tables.
using calc::kSheetScales;
using calc::ScaleDenominator;

// The text of a coordinate or other number sent to the command line: the number text form with
// "." as the decimal point, because "," separates the coordinates of a point.
std::string CoordinateText(double value);

}  // namespace tarnelo::drawing
