// The drawing's part of the batch command's results.
#include "DrawingSummary.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace tarnelo::drawing {
namespace {

// A whole number is written without a fraction ("200", not "200.0").
nlohmann::ordered_json Number(double v) {
    if (std::trunc(v) == v && std::fabs(v) < 9007199254740992.0) {
        return static_cast<std::int64_t>(v);
    }
    return v;
}

}  // namespace

nlohmann::ordered_json DrawingSummary(const calc::DesignState&, const WheelDrawing& w) {
    nlohmann::ordered_json sizes = nlohmann::ordered_json::object();
    for (const WheelSize& size : kWheelSizes) sizes[std::string(size.name)] = Number(w.*size.field);
    nlohmann::ordered_json points = nlohmann::ordered_json::object();
    for (int n = 1; n <= WheelDrawing::kPointCount; ++n) {
        points["P" + std::to_string(n)] = {Number(w.P(n).x), Number(w.P(n).y)};
    }
    return {{"B2", Number(w.B2)},     {"Aw", Number(w.Aw)}, {"X", Number(w.X)},
            {"DaM2", Number(w.DaM2)}, {"sizes", sizes},     {"points", points}};
}

}  // namespace tarnelo::drawing
