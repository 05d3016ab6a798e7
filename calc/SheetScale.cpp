// The wheel's greatest diameter, its hub and the largest sheet scale its views fit at.
#include "SheetScale.h"

#include <charconv>
#include <cmath>
#include <string>

#include "CheckedMath.h"
#include "DesignTables.h"
#include "NumberForms.h"

namespace tarnelo::calc {
namespace {

std::string Trimmed(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= ' ') --b;
    return std::string(text.substr(a, b - a));
}

}  // namespace

double GreatestWheelDiameter(const DesignState& s) {
    return RoundHalfEven((Num(s.Da2) + 6 * Num(s.M) / (Num(s.Z1) + 2)).v);
}

WheelHub WheelHubSizes(const DesignState& s) {
    WheelHub hub;
    const Num bore = Power(1000 * Num(s.T2) / 5, 1.0 / 3);
    hub.boreExact = bore.v;
    hub.bore = RoundHalfEven(bore.v);
    const Num length = 1.5 * bore;
    hub.length = length.v < s.B2 ? s.B2 : RoundHalfEven(length.v);
    hub.diameter = RoundHalfEven((1.7 * bore).v);
    return hub;
}

bool WheelViewsFit(double b2, double daM2, const WheelHub& hub, double k) {
    // Model millimetres plus the paper room of the dimensions around each view.
    const double x0 = kSheetOriginX * k, y0 = kSheetOriginY * k;
    const double left = x0 - 46 * k;
    // The end view 58 right of the hub with its depth dimension; the diameters of the section up
    // to 42 right of the hub, its crown's dimension right of the face.
    const double right = std::fmax(x0 + hub.length + 58 * k + hub.bore + 3 * k + 10 * k + 5 * k,
                                   std::fmax(x0 + b2 + 35 * k, x0 + hub.length + 47 * k));
    const double bottom = y0 - daM2 / 2 - 30 * k;
    const double top = y0 + daM2 / 2 + 20 * k;
    return left >= 20 * k && right <= 404 * k && bottom >= 5 * k && top <= 415 * k;
}

double ScaleDenominator(std::string_view scaleText) {
    const std::string text = Trimmed(scaleText);
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return 0;
    auto number = [](std::string part, double& v) {
        for (char& c : part)
            if (c == ',') c = '.';
        if (part.empty()) return false;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        return ec == std::errc() && end == part.data() + part.size() && v > 0 && v <= 100;
    };
    double a = 0, b = 0;
    if (!number(Trimmed(text.substr(0, colon)), a) || !number(Trimmed(text.substr(colon + 1)), b))
        return 0;
    return b / a;
}

std::string_view ProposedSheetScale(const DesignState& s) {
    const WheelHub hub = WheelHubSizes(s);
    const double daM2 = GreatestWheelDiameter(s);
    for (std::string_view scale : kSheetScales)
        if (WheelViewsFit(s.B2, daM2, hub, ScaleDenominator(scale))) return scale;
    return {};
}

}  // namespace tarnelo::calc
