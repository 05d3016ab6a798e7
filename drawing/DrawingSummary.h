// What the batch command reports of a drawing: the design values it shows, the sizes, the points.
#pragma once

#include <nlohmann/json.hpp>

#include "WheelDrawing.h"
#include "calc/DesignState.h"

namespace tarnelo::drawing {

// {"B2", "Aw", "X", "DaM2", "sizes": {name: number}, "points": {"P1": [x, y], ... "P62": [x, y]}},
// in this order, sizes in the order of the record and points by number. The four design values
// are those the sheet shows: the design's own, as calculated.
nlohmann::ordered_json DrawingSummary(const calc::DesignState& s, const WheelDrawing& w);

}  // namespace tarnelo::drawing
