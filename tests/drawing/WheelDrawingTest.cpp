// Tests of the drawing geometry: the edge cases of the construction, the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "StartDesign.h"
#include "drawing/WheelDrawing.h"

namespace tarnelo::drawing {
namespace {

using testing::TorqueForBore;
using testing::WorkedExample;

// The edge cases of the construction, each a variation of the worked example.
struct GeometryCase {
    const char* name;
    double bore, b2, da2, aw;
    // expected
    double keyWidth, keywayDepth, hubLength, discThickness, discOffset, daM2;
    double outerY, keywayBottomY /* P26 */, endViewKeywayY /* P60 */;
};

TEST(ComputeWheelDrawing, EdgeCases) {
    // Sizes as calculated: the face width 53.25 and the keyway depth t2 with its tenths, the
    // outer radius a half when DaM2 is odd; the keyway's bottom is one height in both views.
    const GeometryCase cases[] = {
        // name          bore  b2     da2    aw   b   t    hubL  disc off     DaM2 P4.y P26.y P60.y
        {"bore 8 row 1", 8, 53.25, 260, 150, 2, 1, 53.25, 13, 20.125, 268, 334, 205, 205},
        {"bore 9 row 2", 9, 53.25, 260, 150, 3, 1.4, 53.25, 13, 20.125, 268, 334, 205.9, 205.9},
        {"bore 10 row 2", 10, 53.25, 260, 150, 3, 1.4, 53.25, 13, 20.125, 268, 334, 206.4, 206.4},
        {"bore 5 no row", 5, 53.25, 260, 150, 0, 0, 53.25, 13, 20.125, 268, 334, 202.5, 202.5},
        {"bore 21 depth 2.8", 21, 53.25, 260, 150, 6, 2.8, 53.25, 13, 20.125, 268, 334, 213.3, 213.3},
        {"bore 23 depth 3.3", 23, 53.25, 260, 150, 8, 3.3, 53.25, 13, 20.125, 268, 334, 214.8, 214.8},
        {"B2 44", 46, 44, 260, 150, 14, 3.8, 69, 11, 16.5, 268, 334, 226.8, 226.8},
        {"DaM2 171", 46, 53.25, 163.5, 100, 14, 3.8, 69, 13, 20.125, 171, 285.5, 226.8, 226.8},
        {"DaM2 173", 46, 53.25, 165.5, 100, 14, 3.8, 69, 13, 20.125, 173, 286.5, 226.8, 226.8},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        calc::DesignState s = WorkedExample();
        s.T2 = TorqueForBore(c.bore);
        s.B2 = c.b2;
        s.Da2 = c.da2;
        s.Aw = c.aw;
        const calc::DesignState before = s;
        const WheelDrawing w = ComputeWheelDrawing(s);
        EXPECT_EQ(s, before);  // the design is only read
        EXPECT_EQ(w.BoreDiameter, c.bore);
        EXPECT_EQ(w.KeyWidth, c.keyWidth);
        EXPECT_EQ(w.KeywayDepth, c.keywayDepth);
        EXPECT_EQ(w.HubLength, c.hubLength);
        EXPECT_EQ(w.DiscThickness, c.discThickness);
        EXPECT_EQ(w.DiscOffset, c.discOffset);
        EXPECT_EQ(w.DaM2, c.daM2);
        EXPECT_DOUBLE_EQ(w.P(4).y, c.outerY);
        EXPECT_DOUBLE_EQ(w.P(26).y, c.keywayBottomY);
        EXPECT_DOUBLE_EQ(w.P(60).y, c.endViewKeywayY);

        // The hole's centre line reaches 3 beyond both disc faces.
        EXPECT_DOUBLE_EQ(w.P(40).x, w.OriginX + w.DiscOffset - 3);
        EXPECT_DOUBLE_EQ(w.P(39).x - w.P(40).x, w.DiscThickness + 6);
        // A hub no longer than the face ends on the right face.
        if (w.HubLength == s.B2) {
            EXPECT_EQ(w.P(25).text(), w.P(9).text());
            EXPECT_EQ(w.P(1).x, w.OriginX + s.B2);
        }
        // Without a key the four keyway corners fall on one point.
        if (c.keyWidth == 0) {
            for (int n : {60, 61, 62}) EXPECT_EQ(w.P(n).text(), w.P(59).text()) << "P" << n;
        }
        // Every coordinate is written as a plain decimal with at most four decimals.
        for (int n = 1; n <= WheelDrawing::kPointCount; ++n) {
            const SheetPoint& p = w.P(n);
            EXPECT_EQ(p.text().find_first_not_of("-0123456789,."), std::string::npos) << "P" << n;
            for (const std::string& part : {p.xText, p.yText}) {
                const std::size_t dot = part.find('.');
                EXPECT_TRUE(dot == std::string::npos || part.size() - dot - 1 <= 4) << part;
            }
        }
        auto distance = [&w](int a, int b) {
            return std::hypot(w.P(a).x - w.P(b).x, w.P(a).y - w.P(b).y);
        };
        const double throat = s.D1 / 2 - s.M;
        EXPECT_NEAR(distance(42, 5), throat, 1e-3);
        EXPECT_NEAR(distance(42, 6), throat, 1e-3);
        EXPECT_NEAR(distance(42, 35), w.CrownArcRadius, 1e-3);
        EXPECT_NEAR(distance(42, 36), w.CrownArcRadius, 1e-3);
        EXPECT_NEAR(distance(42, 37), w.AuxArcRadius, 1e-3);
        EXPECT_NEAR(distance(51, 50), w.AuxArcRadius, 1e-3);
        if (c.keyWidth > 0) {
            EXPECT_NEAR(distance(58, 59), c.bore / 2, 1e-3);
            EXPECT_NEAR(distance(58, 62), c.bore / 2, 1e-3);
        }
        // Each root-arc end lies on the face below the chamfer or on the chamfer itself.
        for (const auto& [n, faceEnd, chamferEnd] : {std::tuple{34, 3, 4}, std::tuple{33, 8, 7}}) {
            EXPECT_NEAR(distance(42, n), w.RootArcRadius, 1e-3) << "P" << n;
            const SheetPoint &p = w.P(n), &a = w.P(faceEnd), &b = w.P(chamferEnd);
            const bool onFace = p.x == a.x && p.y <= a.y;
            const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            const bool onChamfer =
                std::fabs(cross) < 1e-2 && std::fmin(a.y, b.y) <= p.y && p.y <= std::fmax(a.y, b.y);
            EXPECT_TRUE(onFace || onChamfer) << "P" << n << " " << p.text();
        }
    }
}

// Worked by hand: throat radius 20 at 16 from the outer cylinder gives a half-width of 12
// about the worm axis, which stands at the middle of the 53.25 face.
TEST(ComputeWheelDrawing, WorkedExamplePoints) {
    calc::DesignState s = WorkedExample();
    const WheelDrawing w = ComputeWheelDrawing(s);
    EXPECT_EQ(w.ThroatRadius, 20);
    EXPECT_EQ(w.RootArcRadius, 31);
    EXPECT_EQ(w.CrownArcRadius, 39);
    EXPECT_EQ(w.AuxDepth, 8);
    EXPECT_EQ(w.AuxArcRadius, 47);
    EXPECT_EQ(w.BoreDiameter, 46);
    EXPECT_EQ(w.HubDiameter, 79);
    EXPECT_EQ(w.KeywayDepth, 3.8);
    const std::pair<int, const char*> expected[] = {
        {1, "190,200"},
        {4, "122,334"},
        {5, "134.625,334"},
        {6, "158.625,334"},
        {7, "171.25,334"},
        {42, "146.625,350"},
        {51, "146.625,50"},
        {58, "271,200"},
        {60, "264,226.8"},
        // The keyway's edges on the bore circle: 200 + sqrt(23^2 - 7^2).
        {59, "264,221.9089"},
        {62, "278,221.9089"},
        // The end view's centre lines 3 past the bore (and the keyway above it).
        {54, "245,200"},
        {55, "297,200"},
        {57, "271,229.8"},
    };
    for (const auto& [n, text] : expected) EXPECT_EQ(w.P(n).text(), text) << "P" << n;
}

// The drawing reads the design and changes nothing: B2, Aw and X are drawn as calculated, and
// the greatest diameter is the verification's.
TEST(ComputeWheelDrawing, DrawsTheDesignAsCalculated) {
    calc::DesignState s = WorkedExample();
    s.B2 = 52.5;
    s.X = -0.159;
    s.DaM2 = 0;  // not verified: the same formula gives 260 + 30/4 = 267.5, to the even 268
    const calc::DesignState before = s;
    const WheelDrawing first = ComputeWheelDrawing(s);
    EXPECT_EQ(s, before);
    EXPECT_EQ(first.B2, 52.5);
    EXPECT_EQ(first.X, -0.159);
    EXPECT_EQ(first.DaM2, 268);
    EXPECT_DOUBLE_EQ(first.P(8).x - first.P(2).x, 52.5);
    s.DaM2 = calc::GreatestWheelDiameter(s);
    EXPECT_EQ(s.DaM2, 268);
    const WheelDrawing second = ComputeWheelDrawing(s);
    for (int n = 1; n <= WheelDrawing::kPointCount; ++n)
        EXPECT_EQ(second.P(n).text(), first.P(n).text()) << "P" << n;
}

// The hatch picks lie inside their regions by construction, whatever the module: the rim's
// between its inner surface and the crown arc, the hub's between the keyway and its outer
// surface, the crown's between the crown arc and the root arc, all in the middle plane.
TEST(ComputeWheelDrawing, HatchPicksInsideTheirRegions) {
    for (double m : {1.25, 2.0, 5.0, 12.5}) {
        SCOPED_TRACE(m);
        calc::DesignState s = WorkedExample();
        s.M = m, s.D1 = 10 * m, s.D2 = 50 * m, s.Da2 = 52 * m, s.Df2 = 47.6 * m;
        s.Aw = 30 * m, s.B2 = 10.65 * m, s.S = 1.5708 * m, s.T2 = TorqueForBore(3.7 * m);
        const WheelDrawing w = ComputeWheelDrawing(s);
        const double oy = w.OriginY, crownArc = s.Aw - w.CrownArcRadius;
        for (int n : {45, 46, 52}) EXPECT_DOUBLE_EQ(w.P(n).x, w.P(42).x) << "P" << n;
        EXPECT_GT(w.P(45).y - oy, w.RimInnerDiameter / 2);
        EXPECT_LT(w.P(45).y - oy, crownArc);
        EXPECT_GT(w.P(52).y - oy, crownArc);
        EXPECT_LT(w.P(52).y - oy, s.Df2 / 2);
        EXPECT_GT(w.P(46).y - oy, w.BoreDiameter / 2 + w.KeywayDepth);
        EXPECT_LT(w.P(46).y - oy, w.HubDiameter / 2);
        EXPECT_DOUBLE_EQ(w.P(47).y - oy, -(w.P(45).y - oy));
    }
}

// A wheel that cannot be drawn names the arc and the remedy; the design stays as it was.
TEST(ComputeWheelDrawing, ImpossibleGeometryNamesTheCause) {
    struct Row {
        const char* name;
        double aw, b2;
        const char* cause;
    };
    for (const Row& r : {Row{"throat short of the outer cylinder", 200.4, 53.25,
                             "дуга вершин зубців радіусом 20 мм не доходить"},
                         Row{"root arc narrower than the face", 150, 63.4,
                             "дуга западин зубців радіусом 31 мм вужча за ширину вінця b2 = 63,4"}}) {
        SCOPED_TRACE(r.name);
        calc::DesignState s = WorkedExample();
        s.Aw = r.aw;
        s.B2 = r.b2;
        const calc::DesignState before = s;
        try {
            ComputeWheelDrawing(s);
            ADD_FAILURE() << "no error";
        } catch (const WheelGeometryError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(r.cause), std::string::npos) << text;
            EXPECT_NE(text.find("Збільште коефіцієнт діаметра черв'яка q"), std::string::npos);
        }
        EXPECT_EQ(s, before);
    }
}

// Values no calculation gives (a negative torque) stop the step with an error, not a NaN.
TEST(ComputeWheelDrawing, InvalidArithmeticIsAnError) {
    calc::DesignState s = WorkedExample();
    s.T2 = -1;
    EXPECT_THROW(ComputeWheelDrawing(s), calc::CalcError);
    s = WorkedExample();
    s.Z1 = -2;  // 6 m / (z1 + 2)
    EXPECT_THROW(ComputeWheelDrawing(s), calc::CalcError);
}

// The holes through the disc never exceed its web: 25 where it fits with 3 mm walls, a
// smaller hole in a narrow web, none below 10.
TEST(ComputeWheelDrawing, HolesFitTheWeb) {
    struct Row {
        double df2, holeExpected;
    };
    // The web is (RimInnerDiameter - HubDiameter) / 2 with the hub 79 and the rim from df2.
    for (const Row& r : {Row{238, 25}, Row{175.6, 20}, Row{157.6, 11}, Row{153.6, 0}}) {
        calc::DesignState s = testing::WorkedExample();
        s.Df2 = r.df2;
        const WheelDrawing w = ComputeWheelDrawing(s);
        SCOPED_TRACE(r.df2);
        EXPECT_EQ(w.HoleDiameter, r.holeExpected);
        // Walls of 3 mm, less the rounding of the hole's edges.
        if (w.HoleDiameter > 0) {
            EXPECT_GE(w.P(24).y - 2, w.OriginY + w.HubDiameter / 2);
            EXPECT_LE(w.P(21).y + 2, w.OriginY + w.RimInnerDiameter / 2);
        }
    }
}

// A shaft so thick that its hub reaches the rim leaves no disc: refused with the remedy rather
// than drawn inside out.
TEST(ComputeWheelDrawing, HubReachingTheRimIsRefused) {
    calc::DesignState s = testing::WorkedExample();
    s.T2 = testing::TorqueForBore(120);  // hub 204 over the rim's 194
    try {
        ComputeWheelDrawing(s);
        ADD_FAILURE() << "no error";
    } catch (const WheelGeometryError& e) {
        EXPECT_NE(std::string(e.what()).find("маточина ⌀204 мм"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("⌀194 мм"), std::string::npos) << e.what();
    }
}

// The scale text gives k; the view origin moves with it, the views keep their sizes.
TEST(ComputeWheelDrawing, ScaleOfTheSheet) {
    const std::pair<const char*, double> rows[] = {
        {"1:1", 1},     {"1:2", 2}, {" 1:2,5 ", 2.5}, {"1:4", 4}, {"2:1", 0.5}, {"2,5:1", 0.4},
        {"1:2.5", 2.5}, {"", 0},    {"abc", 0},       {"1:", 0},  {"0:1", 0},   {"1:-2", 0},
    };
    for (const auto& [text, k] : rows) EXPECT_EQ(ScaleDenominator(text), k) << text;

    calc::DesignState s = testing::WorkedExample();
    s.StampScale = "1:4";
    const WheelDrawing w = ComputeWheelDrawing(s);
    EXPECT_EQ(w.SheetScale, 4);
    EXPECT_EQ(w.OriginX, 480);
    EXPECT_EQ(w.OriginY, 800);
    EXPECT_EQ(w.P(2).text(), "480,800");
    EXPECT_EQ(w.P(8).x - w.P(2).x, s.B2);  // full size
    EXPECT_TRUE(w.Notes.empty());

    s.StampScale = "як вийде";
    const WheelDrawing unread = ComputeWheelDrawing(s);
    EXPECT_EQ(unread.SheetScale, 1);
    ASSERT_EQ(unread.Notes.size(), 1u);
    EXPECT_NE(unread.Notes[0].find("«як вийде» не прочитано"), std::string::npos);
}

// Views too large for the free field at the chosen scale: the note names the largest that fits.
TEST(ComputeWheelDrawing, NoteNamesTheNextScaleThatFits) {
    calc::DesignState s = testing::WorkedExample();
    s.StampScale = "4:1";
    const WheelDrawing w = ComputeWheelDrawing(s);
    ASSERT_EQ(w.Notes.size(), 1u);
    EXPECT_NE(w.Notes[0].find("в масштабі 4:1; вміститься в масштабі 1:1."), std::string::npos)
        << w.Notes[0];
}

TEST(CoordinateText, PointAsDecimalSeparator) {
    EXPECT_EQ(CoordinateText(200), "200");
    EXPECT_EQ(CoordinateText(-12), "-12");
    EXPECT_EQ(CoordinateText(143.5), "143.5");
    EXPECT_EQ(CoordinateText(-0.0), "0");
    EXPECT_EQ(CoordinateText(221.9089), "221.9089");
    EXPECT_EQ(CoordinateText(-0.25), "-0.25");
    EXPECT_EQ(CoordinateText(1212.5), "1212.5");
    EXPECT_EQ(CoordinateText(0.1 + 0.2), "0.3");  // fifteen digits, as the number text form
    EXPECT_EQ(CoordinateText(1.23456), "1.23456");
}

}  // namespace
}  // namespace tarnelo::drawing
