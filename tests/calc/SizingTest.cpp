// The sizing run of tab 2: allowable stresses, standard centre distance and module, tool shift.
#include <gtest/gtest.h>

#include "CalcFixture.h"

namespace tarnelo::calc {
namespace {

using Sizing = CalcFixture;

TEST_F(Sizing, StartDesign) {
    RunChainTo(ChainStep::Sizing);
    EXPECT_EQ(Shown(s.ESteel), Shown(210000));
    EXPECT_EQ(Shown(s.SigmaB), Shown(275));
    EXPECT_EQ(Shown(s.SigmaT), Shown(200));
    EXPECT_EQ(Shown(s.SigmaH0), Shown(198));
    EXPECT_EQ(Shown(s.SigmaF0), Shown(72));  // 0.25 sT + 0.08 sB, non-reversing
    EXPECT_EQ(Shown(s.KHL), Shown(1.048));
    EXPECT_EQ(Shown(s.SigmaHAllowEstimate), Shown(207.504));  // at Vs' 11.362, the entered Cv 0.9
    EXPECT_EQ(Shown(s.AwMin), Shown(153.293));
    // Again at the actual Vs 9.865 after the geometry: Cv 0.8 by the table, smaller than 0.9.
    EXPECT_EQ(Shown(s.CvActual), Shown(0.8));
    EXPECT_EQ(Shown(s.SigmaH0Actual), Shown(176));
    EXPECT_EQ(Shown(s.SigmaHAllow), Shown(184.448));
    EXPECT_EQ(form.text("ComboBox11"), "160");
    EXPECT_EQ(Shown(s.MCalc), Shown(4.8));
    EXPECT_EQ(form.text("ComboBox9"), "5");
    EXPECT_EQ(Shown(s.Z2), Shown(50));
    EXPECT_EQ(Shown(s.QMin), Shown(10.6));
    EXPECT_EQ(Shown(s.UActual), Shown(25));
    EXPECT_EQ(Shown(s.KFL), Shown(0.965));
    EXPECT_EQ(Shown(s.SigmaFAllow), Shown(69.48));
    EXPECT_EQ(Shown(s.X), Shown(0.5));
    EXPECT_TRUE(form.isVisible("Label18"));
    EXPECT_TRUE(form.isVisible("Label20"));
    EXPECT_TRUE(form.isEnabled("Button5"));
    EXPECT_EQ(form.text("Edit27"), "БрО10Ф1 ГОСТ 613-79");
}

TEST_F(Sizing, AllowableStressesByBandDriveAndHardness) {
    const struct {
        double vs;
        const char* grade;
        const char* casting;
        const char* drive;
        int hrc;
        double f0, h0, hMax, fMax;
    } cases[] = {
        {2, "СЧ15", "у землю", "нереверсивна", 51, 37.8, 130, 519.75, 236.25},
        {2, "СЧ18", "у землю", "реверсивна", 44, 26.625, 105, 585.75, 266.25},
        {5, "БрА10Ж4Н4", "у кокіль", "нереверсивна", 45, 159.5, 175, 860, 344},
        {5, "БрА10Ж4Н4", "відцентровий", "реверсивна", 44, 112, 150, 920, 368},
        {5.001, "БрО10Ф1", "у землю", "нереверсивна", 44, 53.4, 155.25, 560, 112},
        {5.001, "БрО10Н1Ф1", "", "реверсивна", 50, 45.6, 205.2, 660, 132},
    };
    for (const auto& c : cases) {
        RunChainTo(ChainStep::Load);
        s.VsEstimate = c.vs;
        s.DriveKind = c.drive;
        s.WormHardness = c.hrc;
        form.type("ComboBox5", c.grade);
        ComboBox5Change(s, form);
        form.type("ComboBox6", c.casting);
        ComboBox6Change(s, form);
        ASSERT_TRUE(Button6Click(s, form).ok) << c.grade;
        EXPECT_EQ(Shown(s.SigmaF0), Shown(c.f0)) << c.grade << " " << c.drive;
        EXPECT_EQ(Shown(s.SigmaH0), Shown(c.h0)) << c.grade << " " << c.hrc;
        EXPECT_EQ(Shown(s.SigmaHmaxAllow), Shown(c.hMax)) << c.grade;
        EXPECT_EQ(Shown(s.SigmaFmaxAllow), Shown(c.fMax)) << c.grade;
    }
}

TEST_F(Sizing, UnknownTextsKeepThePreviousValues) {
    RunChainTo(ChainStep::Sizing);
    s.DriveKind = "інша";
    form.type("ComboBox6", "відцентровий");  // no strength for this pair with БрО10Ф1
    ComboBox6Change(s, form);
    form.type("ComboBox8", "латунь");  // an unknown kind gives way to the grade's
    ASSERT_TRUE(ComboBox8Change(s, form).ok);
    EXPECT_EQ(s.BronzeKind, kTinBronze);
    ASSERT_TRUE(Button6Click(s, form).ok);
    EXPECT_EQ(Shown(s.SigmaF0), Shown(72));
    EXPECT_EQ(Shown(s.SigmaB), Shown(275));
}

TEST_F(Sizing, AGradeTheBandDoesNotOfferStopsTheRunBeforeItsFirstStep) {
    // At Vs 11.362 a tin-free bronze was rated 0.8 sB Cv = 504 MPa: more power gave a smaller
    // gear. Typed into the box, or given in a design file, it now stops the run.
    for (const char* grade : {"БрА10Ж4Н4", "СЧ18", "БрО10"}) {
        RunChainTo(ChainStep::Load);
        const DesignState before = s;
        form.type("ComboBox5", grade);
        ComboBox5Change(s, form);
        form.messages.clear();
        const StepOutcome outcome = Button6Click(s, form);
        EXPECT_FALSE(outcome.ok) << grade;
        EXPECT_EQ(outcome.error, std::string("Матеріал вінця «") + grade +
                                     "» не підходить для швидкості ковзання Vs ≈ 11,362 м/с: оберіть "
                                     "БрО10Н1Ф1 або БрО10Ф1.");
        EXPECT_EQ(form.messages, (std::vector<Message>{{outcome.error, MessageKind::Error, false}}));
        EXPECT_EQ(s.ESteel, before.ESteel) << "nothing stored";
        EXPECT_EQ(s.SigmaH0, before.SigmaH0);
        EXPECT_EQ(form.text("Label14"), "---");
        EXPECT_FALSE(form.isEnabled("Button5"));
    }
}

TEST_F(Sizing, TinFreeBronzeTakesTheBasicStress) {
    RunChainTo(ChainStep::Load);
    s.W1 = 60;  // VsEstimate 3.886: the load step puts БрА10Ж4Н4 and its kind in the boxes
    ASSERT_TRUE(Button4Click(s, form).ok);
    EXPECT_EQ(form.text("ComboBox8"), kTinFreeBronze);
    EXPECT_EQ(form.items("ComboBox8"), std::vector<std::string>{std::string(kTinFreeBronze)});
    ASSERT_TRUE(ComboBox8Change(s, form).ok);
    // Its strength depends on the casting: without one it had σB 0 and [σ]F0 0; now it is asked for.
    EXPECT_EQ(Button6Click(s, form).error,
              "Оберіть спосіб відливання вінця з БрА10Ж4Н4: «відцентровий» або «у кокіль».");
    form.type("ComboBox6", "відцентровий");
    ComboBox6Change(s, form);
    ASSERT_TRUE(Button6Click(s, form).ok);
    EXPECT_EQ(s.SigmaB, 700);
    EXPECT_EQ(s.SigmaHAllowEstimate, s.SigmaH0);
    EXPECT_EQ(s.SigmaHAllow, RoundDecimals(300 - 25 * s.Vs, 3));  // again at the actual Vs
    EXPECT_FALSE(form.isVisible("Label18"));
}

TEST_F(Sizing, SeriesOverflow) {
    RunChainTo(ChainStep::Load);
    s.T2 = 100000;
    ASSERT_TRUE(SizeWithFittingQ().ok);
    EXPECT_EQ(Shown(s.AwStd), Shown(400));
    EXPECT_EQ(form.text("ComboBox11"), "400");
    EXPECT_EQ(MessageTexts().front(),
              "Міжосьова відстань перевищує найбільше значення стандартного ряду, "
              "тому прийнято найбільше значення ряду.");

    RunChainTo(ChainStep::Load);
    s.T2 = 100000;
    s.U = 14;
    s.Z2 = 28;  // MCalc = 1.5 * 400 / 28 = 21.429: above the series, kept
    ASSERT_TRUE(SizeWithFittingQ().ok);
    EXPECT_EQ(Shown(s.M), Shown(21.429));
    EXPECT_EQ(form.text("ComboBox9"), "21,429");
    EXPECT_NE(std::find(form.messages.begin(), form.messages.end(),
                        Message{"Модуль перевищує найбільше значення стандартного ряду.",
                                MessageKind::Message, false}),
              form.messages.end());
}

TEST_F(Sizing, PickStandardValueEdges) {
    const std::array<std::string_view, 3> series{"40", "50", "63"};
    EXPECT_EQ(PickStandardValue(series, 50).value, 50);
    EXPECT_EQ(PickStandardValue(series, 12).value, 40);
    EXPECT_EQ(PickStandardValue(series, 50.001).value, 63);
    EXPECT_FALSE(PickStandardValue(series, 63).overflow);
    EXPECT_TRUE(PickStandardValue(series, 63.001).overflow);
}

TEST_F(Sizing, ZeroWheelTeethStopsAtTheModule) {
    RunChainTo(ChainStep::Load);
    s.Z2 = 0;  // no field lets it through
    const auto outcome = Button6Click(s, form);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find("Z2"), std::string::npos);
    EXPECT_EQ(form.text("ComboBox11"), "160");  // steps before it stay
    EXPECT_EQ(form.text("Label41"), "---");
    EXPECT_FALSE(form.isEnabled("Button5"));
}

TEST_F(Sizing, BendingLifeFactorIsClampedToItsRange) {
    const struct {
        double nfe2;
        double kfl;
    } cases[] = {{1000, 1}, {1e12, 0.54}};
    for (const auto& c : cases) {
        RunChainTo(ChainStep::Load);
        s.NFE2 = c.nfe2;
        ASSERT_TRUE(Button6Click(s, form).ok);
        EXPECT_EQ(Shown(s.KFL), Shown(c.kfl));
        EXPECT_EQ(s.SigmaFAllow, RoundDecimals(s.SigmaF0 * c.kfl, 3));
        ASSERT_FALSE(form.messages.empty());
        EXPECT_EQ(form.messages[0].kind, MessageKind::Error);
        EXPECT_TRUE(form.messages[0].beep);
        EXPECT_EQ(form.messages[0].text.rfind("Помилка: коефіцієнт KFL поза діапазоном 0,54 < KFL < 1.", 0), 0u);
    }
}

TEST_F(Sizing, ContactLifeFactorOfATinBronzeIsClampedToItsRange) {
    const struct {
        double nhe2;
        double khl;
        const char* label;
    } cases[] = {{1e5, 1.15, "1,15"}, {1e10, 0.67, "0,67"}};
    for (const auto& c : cases) {
        RunChainTo(ChainStep::Load);
        s.NHE2 = c.nhe2;
        ASSERT_TRUE(Button6Click(s, form).ok);
        EXPECT_EQ(s.KHL, c.khl);
        EXPECT_EQ(form.text("Label18"), c.label);
        EXPECT_EQ(s.SigmaHAllowEstimate, RoundDecimals(s.SigmaH0 * c.khl, 3));
        EXPECT_EQ(s.BronzeKind, "олов'яна бронза");
        ASSERT_FALSE(form.messages.empty());
        EXPECT_EQ(form.messages[0],
                  (Message{std::string("Помилка: коефіцієнт KHL поза діапазоном 0,67 < KHL < 1,15. Прийнято KHL = ") +
                               c.label + ".",
                           MessageKind::Error, true}));
    }
}

TEST_F(Sizing, TeethBasisTakesTheBasicBendingStress) {
    RunChainTo(ChainStep::Load);
    form.check("RadioButton2");
    RadioButton2Click(s, form);
    EXPECT_EQ(s.BendingBasis, "teeth");
    ASSERT_TRUE(Button6Click(s, form).ok);
    EXPECT_EQ(s.SigmaFAllow, s.SigmaF0);
    EXPECT_FALSE(form.isVisible("Label20"));
}

TEST_F(Sizing, WheelTeethAreWholeAndTheActualRatioFollows) {
    const struct {
        int z1;
        double u;
        double z2, uActual;
    } cases[] = {
        {1, 31.5, 32, 32},       // Z1 U = 31.5 teeth before
        {2, 20.25, 41, 20.5},    // 40.5: a half goes up
        {2, 20.2, 40, 20},       // 40.4
        {4, 12.5, 50, 12.5},     // already whole
        {4, 8.125, 33, 8.25},    // 32.5
    };
    for (const auto& c : cases) {
        RunChainTo(ChainStep::Load);
        s.Z1 = c.z1;
        s.U = c.u;
        ASSERT_TRUE(SizeWithFittingQ().ok) << c.u;
        EXPECT_EQ(s.Z2, c.z2) << c.u;
        EXPECT_EQ(form.text("Label40"), NumberText(c.z2)) << c.u;
        EXPECT_EQ(Shown(s.UActual), Shown(c.uActual)) << c.u;
        EXPECT_EQ(Shown(s.D2), Shown(s.M * c.z2)) << "the geometry takes the whole teeth";
    }
}

TEST_F(Sizing, AModuleThatLeavesTheShiftOutOfRangeIsRefused) {
    // A module picked after the run was taken with x = -6.103 (160 / 6.3 - (50 + 13) / 2) and
    // the chain went on to a verdict and a drawing of a wheel no standard tool can cut.
    RunChainTo(ChainStep::Verification);
    const DesignState before = s;
    form.type("ComboBox9", "6,3");
    ASSERT_TRUE(ComboBox9Change(s, form).ok);
    EXPECT_EQ(s, before);
    EXPECT_EQ(form.text("ComboBox9"), "5");
    // For aw 160, m 6.3 and Z2 50 no standard q keeps x within its range.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{
                  "Коефіцієнт зміщення x = −6,103 поза межами −1 ≤ x ≤ 1 (aw = 160 мм, m = 6,3 мм, z2 = "
                  "50, q = 13): колесо не можна нарізати стандартним інструментом. Жодне "
                  "стандартне q не дає x у межах: змініть u, z1 або aw. Залишено модуль 5."});
    EXPECT_NE(form.text("fcLabel138"), "---") << "the verification still holds";
    EXPECT_TRUE(form.isEnabled("Button1"));

    // The module of the run picked again recomputes the geometry: the verification's results
    // and the commands it switched on go off until it runs again.
    form.messages.clear();
    form.type("ComboBox9", "5");
    ASSERT_TRUE(ComboBox9Change(s, form).ok);
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(Shown(s.D2), Shown(250));
    for (auto label : {"Label53", "Label58", "Label63", "fcLabel138", "fcLabel173"}) {
        EXPECT_EQ(form.text(label), "---") << label;
    }
    for (auto command : {"Button1", "N8", "N4", "Button2", "N9"}) {
        EXPECT_FALSE(form.isEnabled(command)) << command;
    }
    ASSERT_TRUE(Button5Click(s, form).ok);
    EXPECT_TRUE(form.isEnabled("N4"));

    // After "&Спочатку" a pick only stores the module again.
    ResetToDefaults(s, form);
    form.type("ComboBox9", "8");
    ASSERT_TRUE(ComboBox9Change(s, form).ok);
    EXPECT_EQ(s.M, 8);
    EXPECT_EQ(Shown(s.D2), Shown(250));
    EXPECT_FALSE(form.isEnabled("Button5"));
}

TEST_F(Sizing, OnlyAStandardModuleIsPicked) {
    // "-5" gave a verdict that fatigue strength holds, "99999" a drawing of negative diameters.
    RunChainTo(ChainStep::Verification);
    const double d2 = s.D2;
    for (const char* typed : {"-5", "99999", "6", "0", "6,3x"}) {
        SCOPED_TRACE(typed);
        form.messages.clear();
        form.type("ComboBox9", typed);
        ASSERT_TRUE(ComboBox9Change(s, form).ok);
        EXPECT_EQ(s.M, 5);
        EXPECT_EQ(s.D2, d2);
        EXPECT_EQ(form.text("ComboBox9"), "5");
        ASSERT_EQ(form.messages.size(), 1u);
        // A text that is no number keeps its own message.
        if (std::string(typed) != "6,3x")
            EXPECT_EQ(form.messages[0].text,
                      "Модуль «" + std::string(typed) +
                          "» не стандартний: виберіть один із 2; 2,5; 3,15; 4; 5; 6,3; 8; 10; "
                          "12,5; 16; 20. Залишено модуль 5.");
        EXPECT_NE(form.text("fcLabel138"), "---") << "the verification still holds";
    }
}

TEST_F(Sizing, ToolShiftOutOfRangeStopsTheSizing) {
    // x = -3 was only a warning: the chain went on to verdicts and a drawing.
    RunChainTo(ChainStep::Load);
    s.Q = 20;  // X = 160 / 5 - (50 + 20) / 2 = -3
    form.showTab(1);
    const StepOutcome outcome = Button6Click(s, form);
    ASSERT_FALSE(outcome.ok);
    EXPECT_EQ(Shown(s.X), Shown(-3));
    // q from 12 to 16 keeps x within -1...1: the standard 12.5, 14 and 16.
    EXPECT_EQ(outcome.error,
              "Коефіцієнт зміщення x = −3 поза межами −1 ≤ x ≤ 1 (aw = 160 мм, m = 5 мм, z2 = 50, "
              "q = 20): колесо не можна нарізати стандартним інструментом. x у межах дають "
              "стандартні q: 12,5; 14; 16.");
    EXPECT_EQ(MessageTexts().back(), outcome.error);
    EXPECT_EQ(form.currentTab, 0);
    EXPECT_EQ(form.focusHistory.back(), "Edit8");
    EXPECT_FALSE(form.isEnabled("Button5"));
}

}  // namespace
}  // namespace tarnelo::calc
