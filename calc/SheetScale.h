// The wheel's greatest diameter, its hub, and the sheet scale proposed for its drawing.
#pragma once

#include <string_view>

#include "DesignState.h"

namespace tarnelo::calc {

// daM2 = da2 + 6·m / (z1 + 2), in whole millimetres (half to even): the greatest diameter of
// the wheel (Дунаев, Леликов: daM2 ≤ da2 + 6m/(z1 + 2)).
double GreatestWheelDiameter(const DesignState& s);

// The hub the wheel sits on its shaft with (Дунаев, Леликов, the proportions of a cast wheel):
// the shaft diameter d = (1000·T2 / 5)^(1/3) in whole millimetres, the hub length 1.5·d but
// never shorter than the face width b2 (then exactly b2), the hub diameter 1.7·d.
struct WheelHub {
    double bore = 0;         // whole millimetres
    double boreExact = 0;    // before rounding: the hub's proportions follow it
    double length = 0;       // 1.5·d in whole millimetres, or b2 as calculated
    double diameter = 0;     // 1.7·d in whole millimetres
};
WheelHub WheelHubSizes(const DesignState& s);

// Where the wheel's views lie on the A2 sheet: the left face at OriginX, the axis at OriginY
// (paper millimetres, enlarged by the scale's denominator k with the whole sheet).
inline constexpr double kSheetOriginX = 120;
inline constexpr double kSheetOriginY = 200;

// Whether the section and the end view with their dimensions fit the sheet's free field
// (inside the frame, left of the title block and the tables) at the scale 1:k.
bool WheelViewsFit(double b2, double daM2, const WheelHub& hub, double k);

// k of a scale text "a:b" (b / a, decimal comma or point); 0 when the text is not a scale.
double ScaleDenominator(std::string_view scaleText);

// The largest scale of GOST 2.302 (kSheetScales) at which the views fit; empty when none does.
std::string_view ProposedSheetScale(const DesignState& s);

}  // namespace tarnelo::calc
