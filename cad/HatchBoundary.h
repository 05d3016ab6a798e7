// The boundary of a hatch from a pick point: the smallest closed region formed by the lines and
// arcs around it, islands included. Exact 2D arrangements behind a plain interface.
#pragma once

#include <memory>
#include <vector>

#include "cad/Drawing.h"

namespace tarnelo::cad {

// A curve that may bound a region: a segment, or an arc from `a` counter-clockwise to `b` round
// `centre` (a == b: the whole circle).
struct BoundaryCurve {
    Point a, b;
    bool arc = false;
    Point centre;
};

enum class RegionStatus { Found, NotClosed, OnBoundary };

struct HatchRegion {
    RegionStatus status = RegionStatus::NotClosed;
    std::vector<BoundaryLoop> loops;  // outer loop first, then islands
};

class HatchBoundaryFinder {
public:
    explicit HatchBoundaryFinder(const std::vector<BoundaryCurve>& curves);
    ~HatchBoundaryFinder();
    HatchBoundaryFinder(const HatchBoundaryFinder&) = delete;
    HatchBoundaryFinder& operator=(const HatchBoundaryFinder&) = delete;

    HatchRegion Find(Point pick) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tarnelo::cad
