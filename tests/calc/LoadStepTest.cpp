// The load step of tab 1: torques, speeds, sliding-speed estimate, cycles, rim grades.
#include <gtest/gtest.h>

#include "CalcFixture.h"

namespace tarnelo::calc {
namespace {

using LoadStep = CalcFixture;

TEST_F(LoadStep, StartValues) {
    Edit3Exit(s, form);
    ASSERT_TRUE(Button4Click(s, form).ok);
    const struct {
        const char* label;
        const char* text;
        double value;
    } rows[] = {
        {"Label1", "8,2", s.P2},         {"Label2", "12", s.W2},
        {"Label3", "33,333", s.T1},      {"Label4", "683,333", s.T2},
        {"Label5", "1025", s.T2max},     {"Label6", "11,362", s.VsEstimate},
        {"Label64", "0,01", s.KFE},      {"Label7", "1375098,7", s.NFE2},
        {"Label65", "0,05", s.KHE},      {"Label8", "6875493,5", s.NHE2},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(form.text(row.label), row.text) << row.label;
        EXPECT_EQ(NumberText(row.value), row.text) << row.label;
    }
    EXPECT_EQ(form.items("ComboBox5"), (std::vector<std::string>{"БрО10Н1Ф1", "БрО10Ф1"}));
    EXPECT_EQ(form.text("ComboBox5"), "БрО10Ф1");
    for (auto control : {"Edit6", "fcLabel60", "fcLabel61"}) EXPECT_TRUE(form.isVisible(control));
    EXPECT_TRUE(form.isEnabled("Button6"));
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(LoadStep, BandDecidesTheRimGrades) {
    Edit3Exit(s, form);
    ASSERT_TRUE(Button4Click(s, form).ok);
    ASSERT_TRUE(Button4Click(s, form).ok);
    EXPECT_EQ(form.items("ComboBox5").size(), 2u);
    s.W1 = 60;  // VsEstimate 3.89: middle band
    ASSERT_TRUE(Button4Click(s, form).ok);
    // The band's grades first, then the faster bands' (they serve at this speed too).
    EXPECT_EQ(form.items("ComboBox5"),
              (std::vector<std::string>{"БрА10Ж4Н4", "БрА10Ж3Мц1", "БрО10Н1Ф1", "БрО10Ф1"}));
    s.W1 = 20;  // VsEstimate 1.87, low band: cast irons, no yield strength
    s.SigmaT = 200;
    ASSERT_TRUE(Button4Click(s, form).ok);
    EXPECT_LE(s.VsEstimate, 2);
    EXPECT_EQ(form.items("ComboBox5"), (std::vector<std::string>{"СЧ15", "СЧ18", "БрА10Ж4Н4", "БрА10Ж3Мц1",
                                                                  "БрО10Н1Ф1", "БрО10Ф1"}));
    EXPECT_EQ(s.SigmaT, 0);
    EXPECT_EQ(form.text("Label13"), "—");  // not 0
}

TEST_F(LoadStep, AGradeTheBandDoesNotOfferIsReplacedByItsFirst) {
    Edit3Exit(s, form);
    s.W1 = 60;  // VsEstimate 3.886: the middle band, while the box shows the tin bronze БрО10Ф1
    ASSERT_TRUE(Button4Click(s, form).ok);
    EXPECT_EQ(form.text("ComboBox5"), "БрА10Ж4Н4");
    EXPECT_EQ(s.WheelMaterial, "БрА10Ж4Н4");  // as if the user had picked it: the castings follow
    EXPECT_EQ(form.items("ComboBox6"), (std::vector<std::string>{"відцентровий", "у кокіль"}));
    EXPECT_EQ(form.messages,
              (std::vector<Message>{{"Матеріал вінця «БрО10Ф1» замінено на «БрА10Ж4Н4»: при швидкості "
                                     "ковзання Vs ≈ 3,886 м/с метод пропонує БрА10Ж4Н4 і БрА10Ж3Мц1.",
                                     MessageKind::Message, false}}));

    // The band's second grade, picked by the user, stands at the next load step of that band.
    form.messages.clear();
    form.type("ComboBox5", "БрА10Ж3Мц1");
    ComboBox5Change(s, form);
    ASSERT_TRUE(Button4Click(s, form).ok);
    EXPECT_EQ(form.text("ComboBox5"), "БрА10Ж3Мц1");
    EXPECT_TRUE(form.messages.empty());

    s.W1 = 20;  // VsEstimate 1.87: cast iron, cast in sand
    ASSERT_TRUE(Button4Click(s, form).ok);
    EXPECT_EQ(s.WheelMaterial, "СЧ15");
    EXPECT_EQ(form.text("ComboBox6"), "у землю");
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0].text.rfind("Матеріал вінця «БрА10Ж3Мц1» замінено на «СЧ15»", 0), 0u);
}

TEST_F(LoadStep, ZeroGearRatioStopsAtTheWheelSpeed) {
    s.U = 0;  // no field lets it through; the step guards its division all the same
    const auto outcome = Button4Click(s, form);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "Ділення на нуль");
    EXPECT_EQ(form.messages.back().kind, MessageKind::Error);
    EXPECT_EQ(form.text("Label1"), "8,2");
    EXPECT_EQ(form.text("Label2"), "---");
    EXPECT_EQ(s.W2, 0);
    EXPECT_FALSE(form.isEnabled("Button6"));
    EXPECT_TRUE(form.items("ComboBox5").empty());
}

TEST_F(LoadStep, NegativeTorqueStopsAtTheCubeRoot) {
    s.P1 = -10;  // no field lets it through
    const auto outcome = Button4Click(s, form);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "Корінь з від'ємного числа");
    EXPECT_EQ(form.text("Label5"), "−1025");
    EXPECT_EQ(form.text("Label6"), "---");
    EXPECT_FALSE(form.isEnabled("Button6"));
}

}  // namespace
}  // namespace tarnelo::calc

namespace tarnelo::calc {
namespace {

// The rim-speed check of a tin-free bronze whose actual Vs exceeds 5 m/s names the tin bronzes:
// picked after the load step they are sized, not refused, and rated by the tin bronze's wear
// formula with its Cv (shown), not by the tin-free bronze's seizure formula of the band.
TEST_F(LoadStep, AFasterGradePickedAfterTheLoadStepIsRatedByItsOwnFormulas) {
    Edit3Exit(s, form);
    ComboBox4Change(s, form);  // the load mode's factors
    s.W1 = 60;  // VsEstimate 3.886: the middle band
    ASSERT_TRUE(Button4Click(s, form).ok);
    for (auto control : {"Edit6", "fcLabel60", "fcLabel61"}) form.setVisible(control, false);
    form.type("ComboBox5", "БрО10Ф1");
    ComboBox5Change(s, form);
    // Its strength depends on the casting: none picked yet, the sizing asks for one.
    EXPECT_EQ(Button6Click(s, form).error, "Оберіть спосіб відливання вінця з БрО10Ф1: «у кокіль» або «у землю».");
    form.type("ComboBox6", "у кокіль");
    ComboBox6Change(s, form);
    const StepOutcome sized = Button6Click(s, form);
    ASSERT_TRUE(sized.ok) << sized.error;
    for (auto control : {"Edit6", "fcLabel60", "fcLabel61"}) EXPECT_TRUE(form.isVisible(control));
    const ContactBase& wear = IsHardWorm(s.WormHardness, s.WormHardnessUnit)
                                  ? StressesOf(SpeedBand::High).contactHardWorm
                                  : StressesOf(SpeedBand::High).contactSoftWorm;
    ASSERT_NE(wear.ofUltimate, 0);
    EXPECT_NEAR(s.SigmaH0, wear.ofUltimate * s.SigmaB * s.Cv, 0.0005);
    EXPECT_EQ(s.BronzeKind, kTinBronze);
    // Back to the band's tin-free bronze: Cv rates it no longer, its row goes.
    form.type("ComboBox5", "БрА10Ж4Н4");
    ComboBox5Change(s, form);
    for (auto control : {"Edit6", "fcLabel60", "fcLabel61"}) EXPECT_FALSE(form.isVisible(control));

    // A slower band's grade is refused with the grades that suit.
    s.WheelMaterial = "СЧ15";
    const StepOutcome refused = Button6Click(s, form);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("оберіть БрА10Ж4Н4, БрА10Ж3Мц1, БрО10Н1Ф1 або БрО10Ф1"), std::string::npos)
        << refused.error;
}

}  // namespace
}  // namespace tarnelo::calc
