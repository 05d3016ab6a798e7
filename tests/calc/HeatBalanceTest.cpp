// The heat balance: the base's share, fins and a fan on the worm shaft, and the remedies of a
// failed balance.
#include <gtest/gtest.h>

#include <numbers>

#include "CalcFixture.h"
#include "calc/DesignFile.h"
#include "calc/DesignTables.h"
#include "calc/HeatBalance.h"

namespace tarnelo::calc {
namespace {

class HeatBalanceCases : public CalcFixture {
protected:
    // 10 kW with 0.8 into a housing of aw 160 (A = 0.532 m²), Kt 14, 20 °C around it.
    void Gear(double rpm) {
        s.P1 = 10;
        s.Efficiency = 0.8;
        s.HeatTransferCoef = 14;
        s.AmbientTemp = 20;
        s.Aw = 160;
        s.W1 = rpm * std::numbers::pi / 30;
    }
};

TEST_F(HeatBalanceCases, BaseFinsAndFanByTheirFormulas) {
    const struct {
        double rpm, psi, fins;
        int fan;
        double fanCoef, oil;
    } cases[] = {
        {1500, 0, 1, 0, 0, 288.528},       // the bare housing: the defaults keep today's formula
        {1500, 0.3, 1.5, 0, 0, 157.707},   // Kt A kf (1 + psi)
        {1500, 0, 1, 1, 29, 215.293},      // (0.65 Kt + 0.35 Ktв) A, Ktв of the table's row
        {1250, 0, 1, 1, 25, 230.611},      // between the rows
        {3500, 0, 1, 1, 40, 182.745},      // beyond the last row: the last
        {700, 0, 1, 1, 0, 288.528},        // below 750 min⁻¹ a fan does not count
    };
    for (const auto& c : cases) {
        Gear(c.rpm);
        s.BaseHeatShare = c.psi;
        s.FinAreaFactor = c.fins;
        s.Fan = c.fan;
        form.messages.clear();
        HeatBalance(s, form);
        EXPECT_EQ(Shown(s.HousingArea), Shown(0.532));
        EXPECT_EQ(Shown(s.FanHeatTransferCoef), Shown(c.fanCoef)) << c.rpm;
        EXPECT_EQ(Shown(s.OilTemp), Shown(c.oil)) << c.rpm << " " << c.psi << " " << c.fan;
        EXPECT_EQ(form.messages.size(), c.fan && c.fanCoef == 0 ? 1U : 0U) << c.rpm;
    }
}

TEST_F(HeatBalanceCases, InputsOutsideTheirRangesWarnAndZeroIsAShare) {
    const struct {
        const char* field;
        const char* text;
        bool warns;
    } cases[] = {{"Edit33", "0", false}, {"Edit33", "0,3", false}, {"Edit33", "0,31", true},
                 {"Edit33", "-0,1", true}, {"Edit34", "1", false},  {"Edit34", "1,5", false},
                 {"Edit34", "1,6", true},  {"Edit34", "0,9", true}};
    for (const auto& c : cases) {
        form.messages.clear();
        form.type(c.field, c.text);
        (std::string_view(c.field) == "Edit33" ? Edit33Exit : Edit34Exit)(s, form);
        EXPECT_EQ(!form.messages.empty(), c.warns) << c.field << " " << c.text;
    }
    form.type("Edit33", "0,2");
    Edit33Exit(s, form);
    EXPECT_EQ(s.BaseHeatShare, 0.2);
}

// The start design fails the balance (oil near 300 °C). Each remedy, applied as a person applies
// it in the window, makes it pass.
TEST_F(HeatBalanceCases, EveryRemedyOfTheStartDesignPassesWhenApplied) {
    RunChainTo(ChainStep::Verification);
    ASSERT_GT(s.OilTemp, kOilTempLimit);
    const HeatRemedies r = s.Heat;
    ASSERT_TRUE(r.computed);
    EXPECT_FALSE(form.text(kHeatRemedyLabel).empty());
    EXPECT_TRUE(form.isVisible(kHeatRemedyLabel));
    ASSERT_GT(r.awFan, s.Aw);
    ASSERT_GE(r.awBare, r.awFan);

    // The area and the Kt asked for bring the oil to the limit.
    DesignState larger = s;
    larger.HousingArea = r.areaNeeded;
    EXPECT_NEAR(OilTemperatureOf(larger, false, 1).v, kOilTempLimit, 0.01);
    DesignState coef = s;
    coef.HeatTransferCoef = r.coefNeeded;
    EXPECT_NEAR(OilTemperatureOf(coef, false, 1).v, kOilTempLimit, 0.01);
    // The coil takes what the housing cannot.
    EXPECT_NEAR(r.coilHeat, (1 - s.Efficiency) * s.P1 * 1000 - s.HeatTransferCoef * s.HousingArea * (85 - s.AmbientTemp),
                0.01);

    // The fan and the centre distance named, each set in the window and run.
    for (const auto& [aw, fan] : {std::pair{r.awFan, true}, std::pair{r.awBare, false}}) {
        form.type("ComboBox11", NumberText(aw));
        ComboBox11Change(s, form);
        ASSERT_TRUE(Button6Click(s, form).ok);
        form.type("CheckBox1", fan ? "1" : "0");
        CheckBox1Click(s, form);
        ASSERT_TRUE(Button5Click(s, form).ok);
        EXPECT_EQ(s.Aw, aw);
        EXPECT_LE(s.OilTemp, kOilTempLimit) << aw << " " << fan;
        EXPECT_EQ(form.text("fcLabel173"), "Температурна умова роботи виконується");
        EXPECT_FALSE(form.isVisible(kHeatRemedyLabel));
    }
}

TEST_F(HeatBalanceCases, DesignFileKeys) {
    const DesignFile design =
        ParseDesignText(R"({"Fan": true, "BaseHeatShare": 0.3, "FinAreaFactor": 1.2, "AwPick": "250"})");
    EXPECT_EQ(design.numbers.at("Fan"), 1);
    EXPECT_EQ(design.texts.at("AwPick"), "250");
    EXPECT_NE(DesignFileText(design).find("\"Fan\": true"), std::string::npos);
    for (const char* wrong : {R"({"Fan": 1})", R"({"Fan": "так"})", R"({"AwPick": "210"})"}) {
        EXPECT_THROW(ParseDesignText(wrong), DesignFileError) << wrong;
    }
}

}  // namespace
}  // namespace tarnelo::calc
