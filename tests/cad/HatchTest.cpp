// Hatch boundaries on a small fixture: a region bounded by lines and an arc whose ends are whole
// millimetres off its circle, with a circular island and a dangling line inside.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/CommandInterpreter.h"
#include "cad/HatchBoundary.h"
#include "cad/HatchPattern.h"

namespace tarnelo::cad {
namespace {

// A 100 x 60 plate whose top is an arc round (51,11) from (100,60) to (0,60): the ends are
// 69.30 and 70.72 from the centre, so the centre must move onto their bisector. A circle of radius
// 10 at (30,30) is an island; a line from (70,10) to (80,20) dangles inside.
const char* kPlate =
    "_.line\r0,60\r0,0\r100,0\r100,60\r\r"
    "_.arc\r_c\r51,11\r100,60\r0,60\r"
    "_.arc\r_c\r30,30\r40,30\r20,30\r"
    "_.arc\r_c\r30,30\r20,30\r40,30\r"
    "_.line\r70,10\r80,20\r\r";

BoundaryCurve Segment(Point a, Point b) {
    return BoundaryCurve{a, b, false, Point{}};
}

bool InsideCircle(Point p, Point c, double r) {
    return Distance(p, c) < r - 1e-6;
}

TEST(Hatch, RegionWithIslandAndArcBoundary) {
    Drawing d;
    d.layers.push_back({"0"});
    CommandInterpreter interpreter(d);
    interpreter.Run(std::string(kPlate) + "_.-bhatch\r_p\rANSI31\r1.5\r0\r60,40\r\r");
    ASSERT_TRUE(interpreter.Rejected().empty()) << DescribeRejected(interpreter.Rejected()[0]);
    const auto& hatch = std::get<HatchShape>(d.entities.back().shape);
    ASSERT_EQ(hatch.loops.size(), 2u);     // the plate and the island; the dangling line is no loop
    EXPECT_EQ(hatch.loops[0].size(), 4u);  // three sides and the arc
    int arcs = 0;
    for (const BoundaryEdge& e : hatch.loops[0]) arcs += e.arc;
    EXPECT_EQ(arcs, 1);
    ASSERT_FALSE(hatch.lines.empty());
    for (const LineShape& l : hatch.lines) {
        for (Point p : {l.a, l.b, (l.a + l.b) * 0.5}) {
            EXPECT_GE(p.x, -1e-6);
            EXPECT_LE(p.x, 100 + 1e-6);
            EXPECT_GE(p.y, -1e-6);
            EXPECT_FALSE(InsideCircle(p, {30, 30}, 10)) << p.x << "," << p.y;
        }
        // 45 degree lines, 3.175 * 1.5 apart.
        EXPECT_NEAR(std::fabs((l.b.y - l.a.y) - (l.b.x - l.a.x)), 0, 1e-9);
        double k = (l.a.y - l.a.x) / std::sqrt(2.0) / (3.175 * 1.5);
        EXPECT_NEAR(k, std::round(k), 1e-6);
    }
}

TEST(Hatch, PickInIslandOnEdgeOrOutside) {
    std::vector<BoundaryCurve> curves{
        Segment({0, 0}, {100, 0}),
        Segment({100, 0}, {100, 60}),
        Segment({0, 60}, {0, 0}),
        {{100, 60}, {0, 60}, true, {51, 11}},
        {{40, 30}, {20, 30}, true, {30, 30}},
        {{20, 30}, {40, 30}, true, {30, 30}},
    };
    HatchBoundaryFinder finder(curves);
    HatchRegion island = finder.Find({30, 30});
    ASSERT_EQ(island.status, RegionStatus::Found);
    ASSERT_EQ(island.loops.size(), 1u);
    EXPECT_EQ(finder.Find({50, 0}).status, RegionStatus::OnBoundary);
    EXPECT_EQ(finder.Find({40, 30}).status, RegionStatus::OnBoundary);
    EXPECT_EQ(finder.Find({200, 30}).status, RegionStatus::NotClosed);
    // Above the chord but below the arc's top: inside the plate.
    EXPECT_EQ(finder.Find({50, 75}).status, RegionStatus::Found);
}

TEST(Hatch, GapWithinToleranceClosesTheRegion) {
    std::vector<BoundaryCurve> curves{Segment({0, 0}, {10, 0}), Segment({10, 0.0004}, {10, 10}),
                                      Segment({10, 10}, {0, 10}), Segment({0, 10}, {0, 0})};
    HatchBoundaryFinder finder(curves);
    EXPECT_EQ(finder.Find({5, 5}).status, RegionStatus::Found);
}

}  // namespace
}  // namespace tarnelo::cad
