// Geometry, efficiency and forces: the second half of the sizing run.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CalcFixture.h"

namespace tarnelo::calc {
namespace {

constexpr double kPi = std::numbers::pi;

class Geometry : public CalcFixture {
protected:
    // The worked example: m 5, q 10, z1 2, z2 50, x 0, w1 100, w2 4, T1 20, T2 500, Vs 2.2, a
    // tin bronze. Its rim, 0.355 aw = 53.25, is wider than the worm embraces: b2 = 0.75 da1 = 45.
    void SetUp() override {
        CalcFixture::SetUp();
        s.M = 5;
        s.QAccepted = 10;
        s.Z1 = 2;
        s.Z2 = 50;
        s.X = 0;
        s.W1 = 100;
        s.W2 = 4;
        s.T1 = 20;
        s.T2 = 500;
        s.VsEstimate = 2.2;
        s.EfficiencyInput = 0.82;
    }
};

TEST_F(Geometry, WorkedExample) {
    ASSERT_TRUE(ComputeGeometry(s, form).ok);
    const struct {
        const char* name;
        double actual, expected;
    } rows[] = {
        {"D1", s.D1, 50},   {"D2", s.D2, 250},    {"Da1", s.Da1, 60},      {"Da2", s.Da2, 260},
        {"Df1", s.Df1, 38}, {"Df2", s.Df2, 238},  {"Aw", s.Aw, 150},       {"B2", s.B2, 45},
        {"B1", s.B1, 95},   {"Ha", s.Ha, 5},      {"Hf", s.Hf, 6},         {"H", s.H, 11},
        {"S", s.S, 7.854},  {"TanGamma", s.TanGamma, 0.2}, {"Gamma", s.Gamma, 11.31},
        {"Vs", s.Vs, 2.55}, {"Zv2", s.Zv2, 53.03}, {"Efficiency", s.Efficiency, 0.826},
        {"Ft2", s.Ft2, 4000}, {"Ft1", s.Ft1, 800}, {"V2", s.V2, 0.5},
    };
    for (const auto& row : rows) EXPECT_EQ(Shown(row.actual), Shown(row.expected)) << row.name;
    EXPECT_EQ(form.text("Label50"), "1455,881");
    EXPECT_NE(s.Fr, 1455.881);  // kept unrounded
    EXPECT_NEAR(s.Fr, 1455.8809, 1e-3);
    EXPECT_EQ(form.text("Label26"), "11,31");
    EXPECT_TRUE(form.isEnabled("Button5"));
    EXPECT_EQ(form.text("Edit27"), "БрО10Ф1 ГОСТ 613-79");
}

TEST_F(Geometry, MaterialEntryNamesTheGradeAndItsStandard) {
    // It was given the bronze kind: "безолов'яна бронза" on a cast-iron wheel.
    const struct {
        const char* grade;
        const char* text;
    } cases[] = {
        {"СЧ18", "СЧ18 ГОСТ 1412-85"},
        {"БрА10Ж3Мц1", "БрА10Ж3Мц1 ГОСТ 493-79"},
        {"БрО10Н1Ф1", "БрО10Н1Ф1 ГОСТ 613-79"},
        {"БрОФ10-1", "БрОФ10-1"},  // not in the catalogue: the grade alone
    };
    for (const auto& c : cases) {
        s.WheelMaterial = c.grade;
        s.BronzeKind = "безолов'яна бронза";
        ASSERT_TRUE(ComputeGeometry(s, form).ok);
        EXPECT_EQ(form.text("Edit27"), c.text);
    }
}

TEST_F(Geometry, FourThreads) {
    s.Z1 = 4;
    s.Z2 = 100;
    ASSERT_TRUE(ComputeGeometry(s, form).ok);
    EXPECT_EQ(Shown(s.D2), Shown(500));
    EXPECT_EQ(Shown(s.Aw), Shown(275));
    EXPECT_EQ(Shown(s.B2), Shown(40.2));  // 0.67 da1; 0.315 aw would be 86.625
    EXPECT_EQ(Shown(s.B1), Shown(132.5));  // (12.5 + 0.09 z2) m + 25
}

// b1 = (base + perTooth z2) m by the row of the shift, between rows the longer worm, and 25 mm
// for the grinding wheel's run-out below m 10 (40 up to m 16, 50 above).
TEST_F(Geometry, WormLengthFollowsTheShift) {
    for (const auto& [x, b1] : {std::pair{0.5, 105.0}, std::pair{-0.5, 80.0},
                                std::pair{0.25, 105.0}, std::pair{-1.0, 87.5}}) {
        s.X = x;
        ASSERT_TRUE(ComputeGeometry(s, form).ok);
        EXPECT_EQ(Shown(s.B1), Shown(b1)) << x;
    }
    for (const auto& [m, added] : {std::pair{9.99, 25.0}, std::pair{10.0, 40.0},
                                   std::pair{16.0, 40.0}, std::pair{20.0, 50.0}})
        EXPECT_EQ(GrindingAllowance(m), added) << m;
}

TEST_F(Geometry, ToolShiftMovesTheWholeToothAndTheCentreDistance) {
    const struct {
        double x;
        double da2, df2, aw;
    } cases[] = {
        {0.5, 250 + 3 * 5, 250 - 1.4 * 5, 152.5},
        {-0.5, 250 + 1 * 5, 250 - 3.4 * 5, 147.5},
    };
    for (const auto& c : cases) {
        s.X = c.x;
        ASSERT_TRUE(ComputeGeometry(s, form).ok);
        EXPECT_EQ(Shown(s.Da2), Shown(c.da2)) << c.x;
        EXPECT_EQ(Shown(s.Df2), Shown(c.df2)) << c.x;
        EXPECT_EQ(s.Da2 - s.Df2, 2.2 * 5 * 2) << "tooth depth stays 2.2 m";
        EXPECT_EQ(Shown(s.Aw), Shown(c.aw)) << c.x;
    }
}

// The efficiency is 0.95 tg y / tg(y + phi') with phi' at the actual sliding speed; it was the
// entered 0.82 less a decrement by the expected speed, 0.712 for every one of these gears.
TEST_F(Geometry, EfficiencyByLeadAndFrictionAnglesNotEnteredLessDecrement0712) {
    const struct {
        const char* name;
        int z1;
        double q, m, w1;
        const char* grade;
        double efficiency;  // worked by hand from the friction-angle table
    } cases[] = {
        {"tin bronze, y 11.31, Vs 2.55: phi' 1.65", 2, 10, 5, 100, "БрО10Ф1", 0.826},
        {"tin-free bronze, phi' 2.3", 2, 10, 5, 100, "БрА10Ж4Н4", 0.785},
        {"cast iron takes the larger angles too", 2, 10, 5, 100, "СЧ18", 0.785},
        {"one thread, tg y 0.062 (y 3.548), Vs 4.008", 1, 16, 5, 100, "БрО10Ф1", 0.69},
        {"four threads, y 21.801", 4, 10, 5, 100, "БрО10Ф1", 0.878},
        {"Vs 12.015 between the 10 and 15 m/s rows", 1, 20, 8, 150, "БрО10Ф1", 0.726},
    };
    for (const auto& c : cases) {
        s.Z1 = c.z1, s.QAccepted = c.q, s.M = c.m, s.W1 = c.w1, s.WheelMaterial = c.grade;
        ASSERT_TRUE(ComputeGeometry(s, form).ok) << c.name;
        EXPECT_EQ(Shown(s.Efficiency), Shown(c.efficiency)) << c.name;
        // Never above what friction allows: tg y / tg(y + 1°) bounds it for every table row.
        const double bound = std::tan(s.Gamma * kPi / 180) / std::tan((s.Gamma + 1) * kPi / 180);
        EXPECT_LE(s.Efficiency, bound) << c.name;
    }
}

// b2 is the smaller of 0.355 aw (0.315 aw for four threads) and 0.75 da1 (0.67 da1): the start
// design's 56.8 broke the check it is measured against (0.75 da1 = 56.25).
TEST_F(Geometry, RimWidthWithinWhatTheWormEmbracesNot568) {
    const struct {
        const char* name;
        int z1;
        double q, m, z2, x;
        double b2;
    } cases[] = {
        {"start design: 0.75 da1 = 56.25 governs", 2, 13, 5, 50, 0.5, 56.25},
        {"a thin worm: 0.75 da1 = 45 instead of 53.25", 2, 10, 5, 50, 0, 45},
        {"a thick worm: 0.355 aw governs", 2, 20, 5, 30, 0, 44.375},
        {"four threads: 0.67 da1", 4, 10, 5, 100, 0, 40.2},
        {"0.67 da1 = 23.2155 is rounded down, not to 23.216", 4, 9, 3.15, 40, 0, 23.215},
    };
    for (const auto& c : cases) {
        s.Z1 = c.z1, s.QAccepted = c.q, s.M = c.m, s.Z2 = c.z2, s.X = c.x;
        ASSERT_TRUE(ComputeGeometry(s, form).ok) << c.name;
        EXPECT_EQ(Shown(s.B2), Shown(c.b2)) << c.name;
        EXPECT_TRUE(s.Checks[0].ok) << c.name;
    }
}

TEST_F(Geometry, OtherThreadCountsKeepTheWidths) {
    s.B2 = 1;
    s.B1 = 2;
    s.Z1 = 3;
    ASSERT_TRUE(ComputeGeometry(s, form).ok);
    EXPECT_EQ(Shown(s.B2), Shown(1));
    EXPECT_EQ(Shown(s.B1), Shown(2));
}

}  // namespace
}  // namespace tarnelo::calc
