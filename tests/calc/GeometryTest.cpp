// Geometry, efficiency and forces: the second half of the sizing run.
#include <gtest/gtest.h>

#include "CalcFixture.h"

namespace tarnelo::calc {
namespace {

class Geometry : public CalcFixture {
protected:
    // The worked example: m 5, q 10, z1 2, z2 50, x 0, w1 100, w2 4, T1 20, T2 500, Vs 2.2.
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
        {"Df1", s.Df1, 38}, {"Df2", s.Df2, 238},  {"Aw", s.Aw, 150},       {"B2", s.B2, 53.25},
        {"B1", s.B1, 70},   {"Ha", s.Ha, 5},      {"Hf", s.Hf, 6},         {"H", s.H, 11},
        {"S", s.S, 7.854},  {"TanGamma", s.TanGamma, 0.2}, {"Gamma", s.Gamma, 11.31},
        {"Vs", s.Vs, 2.55}, {"Zv2", s.Zv2, 53.03}, {"Efficiency", s.Efficiency, 0.712},
        {"Ft2", s.Ft2, 4000}, {"Ft1", s.Ft1, 800}, {"V2", s.V2, 0.5},
    };
    for (const auto& row : rows) EXPECT_EQ(Shown(row.actual), Shown(row.expected)) << row.name;
    EXPECT_EQ(form.text("Label50"), "1455,881");
    EXPECT_NE(s.Fr, 1455.881);  // kept unrounded
    EXPECT_NEAR(s.Fr, 1455.8809, 1e-3);
    EXPECT_EQ(form.text("Label26"), "11,31");
    EXPECT_TRUE(form.isEnabled("Button5"));
    EXPECT_EQ(form.text("Edit27"), "Бр010Ф1 ГОСТ 613-79");
}

TEST_F(Geometry, MaterialEntryNamesTheGradeAndItsStandard) {
    // It was given the bronze kind: "безоловяна бронза" on a cast-iron wheel.
    const struct {
        const char* grade;
        const char* text;
    } cases[] = {
        {"СЧ18", "СЧ18 ГОСТ 1412-85"},
        {"БрА10Ж3Мц1", "БрА10Ж3Мц1 ГОСТ 493-79"},
        {"Бр010Н1Ф1", "Бр010Н1Ф1 ГОСТ 613-79"},
        {"БрОФ10-1", "БрОФ10-1"},  // not in the catalogue: the grade alone
    };
    for (const auto& c : cases) {
        s.WheelMaterial = c.grade;
        s.BronzeKind = "безоловяна бронза";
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
    EXPECT_EQ(Shown(s.B2), Shown(86.625));
    EXPECT_EQ(Shown(s.B1), Shown(107.5));
}

// b1 = (base + perTooth z2) m by the row of the shift; between rows the longer worm.
TEST_F(Geometry, WormLengthFollowsTheShift) {
    for (const auto& [x, b1] : {std::pair{0.5, 80.0}, std::pair{-0.5, 55.0},
                                std::pair{0.25, 80.0}, std::pair{-1.0, 62.5}}) {
        s.X = x;
        ASSERT_TRUE(ComputeGeometry(s, form).ok);
        EXPECT_EQ(Shown(s.B1), Shown(b1)) << x;
    }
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

TEST_F(Geometry, EfficiencyDecrementBands) {
    const struct {
        double vs, efficiency;
    } cases[] = {{0.1, 0.663}, {0.11, 0.679}, {7, 0.773}, {7.01, 0.797}, {2, 0.708}};
    for (const auto& c : cases) {
        s.VsEstimate = c.vs;
        ASSERT_TRUE(ComputeGeometry(s, form).ok);
        EXPECT_EQ(Shown(s.Efficiency), Shown(c.efficiency)) << c.vs;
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
