// Boundary search of a hatch on CGAL's exact 2D arrangement of segments and circular arcs.
// The only file that includes CGAL: it compiles slowly and needs -frounding-math.
#include "cad/HatchBoundary.h"

#include <CGAL/Arr_circle_segment_traits_2.h>
#include <CGAL/Arr_walk_along_line_point_location.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>

#include <cmath>

namespace tarnelo::cad {
namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using NT = Kernel::FT;
using KPoint = Kernel::Point_2;
using Traits = CGAL::Arr_circle_segment_traits_2<Kernel>;
using Arrangement = CGAL::Arrangement_2<Traits>;
using Curve = Traits::Curve_2;
using TPoint = Traits::Point_2;
using Locator = CGAL::Arr_walk_along_line_point_location<Arrangement>;

// Ends closer than this are one point: a gap of a rounding leaves no region open.
constexpr double kMergeTolerance = 1e-3;

Point ToPoint(const TPoint& p) {
    return {CGAL::to_double(p.x()), CGAL::to_double(p.y())};
}

}  // namespace

struct HatchBoundaryFinder::Impl {
    Arrangement arrangement;
    bool failed = false;
};

HatchBoundaryFinder::HatchBoundaryFinder(const std::vector<BoundaryCurve>& input)
    : impl_(std::make_unique<Impl>()) {
    std::vector<Point> ends;
    auto merged = [&](Point p) {
        for (Point q : ends)
            if (std::fabs(q.x - p.x) <= kMergeTolerance && std::fabs(q.y - p.y) <= kMergeTolerance)
                return q;
        ends.push_back(p);
        return p;
    };
    std::vector<Curve> curves;
    curves.reserve(input.size());
    try {
        for (const BoundaryCurve& c : input) {
            Point a = merged(c.a), b = merged(c.b);
            KPoint ka(a.x, a.y), kb(b.x, b.y);
            if (!c.arc) {
                if (ka != kb) curves.emplace_back(ka, kb);
                continue;
            }
            KPoint kc(c.centre.x, c.centre.y);
            if (ka == kb) {
                NT r2 = CGAL::squared_distance(ka, kc);
                if (r2 > 0) curves.emplace_back(Kernel::Circle_2(kc, r2, CGAL::COUNTERCLOCKWISE));
                continue;
            }
            // Ends in whole millimetres are not exactly on the circle: move the centre onto the
            // perpendicular bisector of the two ends (stays rational), so both lie on it exactly.
            NT mx = (ka.x() + kb.x()) / 2, my = (ka.y() + kb.y()) / 2;
            NT wx = -(kb.y() - ka.y()), wy = kb.x() - ka.x();
            NT t = ((kc.x() - mx) * wx + (kc.y() - my) * wy) / (wx * wx + wy * wy);
            KPoint centre(mx + t * wx, my + t * wy);
            NT r2 = CGAL::squared_distance(ka, centre);
            curves.emplace_back(Kernel::Circle_2(centre, r2, CGAL::COUNTERCLOCKWISE),
                                TPoint(ka.x(), ka.y()), TPoint(kb.x(), kb.y()));
        }
        CGAL::insert(impl_->arrangement, curves.begin(), curves.end());
    } catch (const std::exception&) {
        impl_->failed = true;
    }
}

HatchBoundaryFinder::~HatchBoundaryFinder() = default;

HatchRegion HatchBoundaryFinder::Find(Point pick) const {
    HatchRegion region;
    if (impl_->failed) return region;
    const Arrangement& arr = impl_->arrangement;
    Locator locator(arr);
    auto result = locator.locate(TPoint(NT(pick.x), NT(pick.y)));
    const auto* face = boost::get<Arrangement::Face_const_handle>(&result);
    if (!face) {
        region.status = RegionStatus::OnBoundary;
        return region;
    }
    if ((*face)->is_unbounded()) return region;

    auto loopOf = [&](Arrangement::Ccb_halfedge_const_circulator first) {
        BoundaryLoop loop;
        auto he = first;
        do {
            // An edge with the same face on both sides dangles into the region: no boundary.
            if (he->twin()->face() != he->face()) {
                BoundaryEdge e;
                e.start = ToPoint(he->source()->point());
                e.end = ToPoint(he->target()->point());
                const auto& curve = he->curve();
                if (curve.is_circular()) {
                    auto circle = curve.supporting_circle();
                    e.arc = true;
                    e.centre = {CGAL::to_double(circle.center().x()),
                                CGAL::to_double(circle.center().y())};
                    e.radius = std::sqrt(CGAL::to_double(circle.squared_radius()));
                    bool alongCurve =
                        (he->direction() == CGAL::ARR_LEFT_TO_RIGHT) == curve.is_directed_right();
                    bool curveCcw = curve.orientation() == CGAL::COUNTERCLOCKWISE;
                    e.ccw = alongCurve == curveCcw;
                }
                loop.push_back(e);
            }
        } while (++he != first);
        return loop;
    };
    region.loops.push_back(loopOf((*face)->outer_ccb()));
    for (auto it = (*face)->inner_ccbs_begin(); it != (*face)->inner_ccbs_end(); ++it) {
        BoundaryLoop island = loopOf(*it);
        if (!island.empty()) region.loops.push_back(std::move(island));
    }
    region.status = region.loops.front().empty() ? RegionStatus::NotClosed : RegionStatus::Found;
    return region;
}

}  // namespace tarnelo::cad
