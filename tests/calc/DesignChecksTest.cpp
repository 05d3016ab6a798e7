// The design checks: each at its limit and just beyond, the friction-angle table, and where the
// chain makes them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CalcFixture.h"
#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"

namespace tarnelo::calc {
namespace {

// The start design's geometry: m 5, q 13, Z1 2, Z2 50, x 0.5, b2 56.8, da1 75, y 8.755°, Vs
// 9.865 m/s, a tin-bronze rim, the efficiency 0.82 entered.
DesignState Geometry() {
    // The rim here already breaks its own limit, 56.8 against 0.75 · 75 = 56.25, so a test that
    // needs a passing width must set B2 itself.
    DesignState s;
    // UActual and QMin are stored by hand to match Z1 2 and Z2 50 (50 / 2 = 25, 0.212 · 50 =
    // 10.6). A test that changes the teeth or threads afterwards leaves both as they are.
    s.Z1 = 2, s.Z2 = 50, s.QAccepted = 13, s.QMin = 10.6, s.U = 25, s.UActual = 25, s.X = 0.5;
    s.B2 = 56.8, s.Da1 = 75, s.Gamma = 8.755, s.Vs = 9.865, s.EfficiencyInput = 0.82;
    s.WheelMaterial = "БрО10Ф1", s.BronzeKind = "олов'яна бронза";
    return s;
}

// Gives the first check of the kind, or null when the evaluation made none. The pointer leads into
// s.Checks, so look the check up again after each EvaluateChecks instead of keeping it.
const DesignCheck* Find(const DesignState& s, CheckKind kind) {
    for (const DesignCheck& c : s.Checks) {
        if (c.kind == kind) return &c;
    }
    return nullptr;
}

// The limits themselves count as met. With da1 75 the rim may reach 0.75 · 75 = 56.25, or 0.67 ·
// 75 = 50.25 for four threads; with a ratio of 25, 4 % is exactly 1, hence 24 and 26.
TEST(DesignChecks, EachAtItsLimitAndJustBeyond) {
    const struct {
        const char* name;
        CheckKind kind;
        // A plain function pointer is enough because the lambdas capture nothing; each one changes
        // only the fields its case is about.
        void (*set)(DesignState&);
        bool ok;
    } cases[] = {
        {"b2 = 0.75 da1", CheckKind::RimWidth, [](DesignState& s) { s.B2 = 56.25; }, true},
        {"b2 above 0.75 da1", CheckKind::RimWidth, [](DesignState& s) { s.B2 = 56.251; }, false},
        {"four threads: 0.67 da1", CheckKind::RimWidth, [](DesignState& s) { s.Z1 = 4, s.B2 = 50.25; }, true},
        {"four threads, above", CheckKind::RimWidth, [](DesignState& s) { s.Z1 = 4, s.B2 = 50.251; }, false},
        {"z2 = 28", CheckKind::WheelTeeth, [](DesignState& s) { s.Z2 = 28; }, true},
        {"z2 = 27", CheckKind::WheelTeeth, [](DesignState& s) { s.Z2 = 27; }, false},
        {"q = qmin", CheckKind::WormStiffness, [](DesignState& s) { s.QAccepted = 10.6; }, true},
        {"q below qmin", CheckKind::WormStiffness, [](DesignState& s) { s.QAccepted = 10.599; }, false},
        {"ratio off by 4 %", CheckKind::GearRatio, [](DesignState& s) { s.UActual = 26; }, true},
        {"ratio off by 4 % below", CheckKind::GearRatio, [](DesignState& s) { s.UActual = 24; }, true},
        {"ratio off by more", CheckKind::GearRatio, [](DesignState& s) { s.UActual = 26.001; }, false},
        {"x = 1", CheckKind::ToolShift, [](DesignState& s) { s.X = 1; }, true},
        {"x = -1", CheckKind::ToolShift, [](DesignState& s) { s.X = -1; }, true},
        {"x above 1", CheckKind::ToolShift, [](DesignState& s) { s.X = 1.001; }, false},
        {"x below -1", CheckKind::ToolShift, [](DesignState& s) { s.X = -1.001; }, false},
    };
    for (const auto& c : cases) {
        // A fresh state for each case keeps one case's change out of the next. Only the check of
        // the case's kind is looked at, so the baseline's too wide rim does not disturb the
        // others.
        DesignState s = Geometry();
        c.set(s);
        EvaluateChecks(s);
        const DesignCheck* check = Find(s, c.kind);
        // The fatal form is needed: the lines below dereference the pointer.
        ASSERT_NE(check, nullptr) << c.name;
        EXPECT_EQ(check->ok, c.ok) << c.name;
        EXPECT_EQ(CheckVerdict(*check), c.ok ? "виконується" : "не виконується") << c.name;
    }
}

TEST(DesignChecks, TextsSayWhatFailsAndWhatToChange) {
    DesignState s = Geometry();
    // Three values are pushed out of range at once, while the stored ratio and QMin stay. The
    // stiffness limit is therefore still expected as 10,6, although 0.212 · 24 would be 5.088: the
    // text shows the stored QMin.
    s.Z2 = 24, s.QAccepted = 5, s.X = -2.5;
    EvaluateChecks(s);
    const struct {
        CheckKind kind;
        const char* value;
        const char* limit;
        const char* text;
    } rows[] = {
        {CheckKind::RimWidth, "b2 = 56,8 мм", "≤ 0,75·da1 = 56,25 мм",
         "b2 = 56,8 мм більша за 0,75·da1 = 56,25 мм: вінець заширокий для черв'яка, і таке колесо "
         "креслення може відхилити (дуга западин вужча за вінець). Збільште q або зменште Z2."},
        {CheckKind::WheelTeeth, "z2 = 24", "≥ 28",
         "z2 = 24 менше 28: ніжки зубців колеса підрізаються під час нарізання. Потрібне більше "
         "передаточне число або більше заходів черв'яка."},
        {CheckKind::WormStiffness, "q = 5", "≥ qmin = 0,212·z2 = 10,6",
         "q = 5 менше qmin = 0,212·z2 = 10,6: черв'як надто гнучкий, його прогин порушить "
         "зачеплення. Збільште q."},
        {CheckKind::GearRatio, "0 %", "≤ 4 %", "Фактичне передаточне число 25 дорівнює заданому."},
        {CheckKind::ToolShift, "x = −2,5", "від −1 до 1",
         "x = −2,5 поза межами від −1 до 1: колесо не можна нарізати стандартним інструментом. "
         "Змініть q або Z2."},
    };
    for (const auto& row : rows) {
        const DesignCheck* check = Find(s, row.kind);
        ASSERT_NE(check, nullptr) << CheckName(row.kind);
        // The texts are compared whole, so the decimal comma and the true minus sign in −2,5 are
        // part of what is held fixed.
        EXPECT_EQ(CheckValueText(*check), row.value);
        EXPECT_EQ(CheckLimitText(*check), row.limit);
        EXPECT_EQ(CheckText(*check), row.text);
    }
}

TEST(DesignChecks, EfficiencyFromTheLeadAndFrictionAngles) {
    // Start design: phi' at 9.865 m/s between 7 m/s (1°00') and 10 m/s (0°55') for tin bronze:
    // 55.225', 0.92°; eta = 0.95 tg 8.755° / tg 9.675° = 0.858; 0.82 is 4.443 % off.
    DesignState s = Geometry();
    EvaluateChecks(s);
    const DesignCheck* check = Find(s, CheckKind::Efficiency);
    ASSERT_NE(check, nullptr);
    // The angle is interpolated linearly: (9.865 − 7) / (10 − 7) = 0.955 of the 5' step is 4.775',
    // and 60' − 4.775' = 55.225'. Dividing by 60 turns minutes into degrees.
    EXPECT_NEAR(check->frictionAngle, 55.225 / 60, 1e-12);
    const double degree = std::numbers::pi / 180;
    // The tolerance is only a few last-place units of a double near 0.858, so the expected value
    // must use the unrounded angle 55.225 / 60; the displayed 0,92 would miss it.
    EXPECT_NEAR(check->computed,
                0.95 * std::tan(8.755 * degree) / std::tan((8.755 + 55.225 / 60) * degree), 1e-15);
    EXPECT_TRUE(check->ok);
    // The deviation is taken relative to the computed efficiency: (0.8581 − 0.82) / 0.8581 = 4.443
    // %. Relative to the entered 0.82 it would be 4.65 %.
    EXPECT_EQ(CheckValueText(*check), "4,443 %");
    EXPECT_EQ(CheckText(*check),
              "η = 0,95·tg γ / tg(γ + φ′) = 0,858 при γ = 8,755° і φ′ = 0,92° (Vs = 9,865 м/с); "
              "введений ККД 0,82 відрізняється на 4,443 %, не більше 5 %.");

    // 5 % either side of the computed efficiency is the limit.
    const double eta = check->computed;
    // The factors lie 0.01 % inside and outside the limit on both sides, which avoids a comparison
    // at exactly 5 %, where rounding could decide. They scale a copy of the computed value, since
    // the loop evaluates the checks anew.
    const struct {
        double entered;
        bool ok;
    } cases[] = {{eta * 1.0499, true}, {eta * 1.0501, false}, {eta * 0.9501, true}, {eta * 0.9499, false}};
    for (const auto& c : cases) {
        s.EfficiencyInput = c.entered;
        EvaluateChecks(s);
        EXPECT_EQ(Find(s, CheckKind::Efficiency)->ok, c.ok) << c.entered / eta;
    }
    // Relies on the loop's last case, 0.9499 of the computed value, having left the check failed:
    // the advice belongs to the failure text.
    const std::string advice = CheckText(*Find(s, CheckKind::Efficiency));
    EXPECT_TRUE(advice.ends_with("Введіть ККД 0,858 на вкладці «Параметри навантаження» і повторіть розрахунок."))
        << advice;
}

// Expected values are in minutes while the function returns degrees. Between rows the angle is
// linear in the speed: 0.055 is midway between 0.01 and 0.1 m/s, so 340' and 270' give 305'.
// Outside the table the nearest end row holds.
TEST(DesignChecks, ReducedFrictionAngleTable) {
    const struct {
        double vs;
        RimMaterial material;
        double minutes;
    } cases[] = {
        {0.001, RimMaterial::TinBronze, 340},          // below the first row: the first row
        {0.01, RimMaterial::TinBronze, 340},           // 5°40'
        {0.01, RimMaterial::TinFreeBronze, 410},       // 6°50'
        {0.055, RimMaterial::TinBronze, 305},          // halfway to 4°30'
        {1, RimMaterial::GreyCastIron, 190},           // 3°10'
        {2.25, RimMaterial::TinFreeBronze, 145},       // halfway between 2°30' and 2°20'
        {5.5, RimMaterial::TinBronze, 70},             // halfway between 1°20' and 1°00'
        {15, RimMaterial::TinBronze, 50},              // 0°50'
        {40, RimMaterial::GreyCastIron, 70},           // beyond the last row: 1°10'
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ReducedFrictionAngle(c.vs, c.material), c.minutes / 60, 1e-12) << c.vs;
    }
    // The rim's kind comes from the catalogue; a grade it does not know by the bronze kind.
    DesignState s = Geometry();
    // At 1 m/s tin bronze gives 150' and the other two materials 190', so the angle tells whether
    // the rim was taken for tin bronze.
    s.Vs = 1;
    // The first two rows pair a grade with a contradicting bronze kind, and the grade must win.
    // The last two share a grade outside the catalogue, where only the kind can make the
    // difference.
    const struct {
        const char* grade;
        const char* bronzeKind;
        double minutes;
    } rims[] = {{"СЧ18", "олов'яна бронза", 190},
                {"БрО10Ф1", "безолов'яна бронза", 150},
                {"БрОФ10-1", "олов'яна бронза", 150},
                {"БрОФ10-1", "безолов'яна бронза", 190}};
    for (const auto& rim : rims) {
        s.WheelMaterial = rim.grade;
        s.BronzeKind = rim.bronzeKind;
        EvaluateChecks(s);
        EXPECT_NEAR(Find(s, CheckKind::Efficiency)->frictionAngle, rim.minutes / 60, 1e-12) << rim.grade;
    }
}

TEST(DesignChecks, SelfLockingIsInformationOnly) {
    DesignState s = Geometry();
    s.Vs = 0.01, s.WheelMaterial = "СЧ15";  // phi' = 6°50' = 6.8333°
    // 410.0 / 60 puts γ on the friction angle itself, not on a rounded figure, and equality still
    // counts as self-locking. The order matters: the text compared after the loop belongs to the
    // last case, 5.711.
    const struct {
        double gamma;
        const char* verdict;
    } cases[] = {{410.0 / 60, "самогальмівна"}, {6.834, "не самогальмівна"}, {5.711, "самогальмівна"}};
    for (const auto& c : cases) {
        s.Gamma = c.gamma;
        EvaluateChecks(s);
        const DesignCheck* check = Find(s, CheckKind::SelfLocking);
        ASSERT_NE(check, nullptr);
        // The check stays ok for either verdict, so a gear that is not self-locking does not count
        // as a failed design.
        EXPECT_TRUE(check->ok) << c.gamma;
        EXPECT_EQ(CheckVerdict(*check), c.verdict) << c.gamma;
    }
    EXPECT_EQ(CheckText(*Find(s, CheckKind::SelfLocking)),
              "γ = 5,711° не більший за φ′ = 6,833°: передача самогальмівна, колесо не може обертати "
              "черв'як.");
}

TEST(DesignChecks, RimMaterialAtTheActualSlidingSpeed) {
    // A cast-iron rim ran at Vs 2.53 m/s and a tin-free bronze at 6.33 m/s, beyond the speeds
    // their grades are chosen for, with no word of it.
    const struct {
        const char* grade;
        double vs;
        bool ok;
        const char* text;
    } cases[] = {
        {"СЧ15", 2.53, false,
         "Фактична швидкість ковзання Vs = 2,53 м/с більша за 2 м/с, найбільшу для сірого чавуну: "
         "вінець заїдатиме. Оберіть БрА10Ж4Н4 або БрА10Ж3Мц1 і повторіть розрахунок."},
        {"БрА10Ж3Мц1", 6.33, false,
         "Фактична швидкість ковзання Vs = 6,33 м/с більша за 5 м/с, найбільшу для безолов'яної "
         "бронзи: вінець заїдатиме. Оберіть БрО10Н1Ф1 або БрО10Ф1 і повторіть розрахунок."},
        {"БрА10Ж4Н4", 1.6, true,  // below its band a grade is only better than needed
         "Фактична швидкість ковзання Vs = 1,6 м/с не більша за 5 м/с, найбільшу для безолов'яної "
         "бронзи."},
        {"БрО10Ф1", 26, false,
         "Фактична швидкість ковзання Vs = 26 м/с більша за 25 м/с, найбільшу для олов'яної бронзи: "
         "вінець заїдатиме. Жоден матеріал вінця не працює при такій швидкості: зменште ω1 або q."},
    };
    for (const auto& c : cases) {
        DesignState s = Geometry();
        // The bronze kind stays at tin bronze from the baseline, so the expected limits of 2 and 5
        // m/s can come only from the grade.
        s.WheelMaterial = c.grade;
        s.Vs = c.vs;
        EvaluateChecks(s);
        const DesignCheck* check = Find(s, CheckKind::RimMaterialSpeed);
        ASSERT_NE(check, nullptr) << c.grade;
        EXPECT_EQ(check->ok, c.ok) << c.grade;
        EXPECT_EQ(CheckText(*check), c.text);
    }
}

// Three threads have no rim width limit, so the check is left out instead of being reported as
// met; the other seven are still made. Code that reads the list must expect the gap.
TEST(DesignChecks, ThreadCountWithoutARimWidthHasNoWidthCheck) {
    DesignState s = Geometry();
    s.Z1 = 3;
    EvaluateChecks(s);
    EXPECT_EQ(Find(s, CheckKind::RimWidth), nullptr);
    EXPECT_EQ(s.Checks.size(), 7u);
}

using ChecksInTheChain = CalcFixture;

TEST_F(ChecksInTheChain, MadeAfterTheGeometryAndTheVerificationClearedByTheReset) {
    RunChainTo(ChainStep::Sizing);
    // Also guards the indexing below: a fatal failure inside RunChainTo ends only that helper, and
    // this test would go on.
    ASSERT_EQ(s.Checks.size(), 8u);
    // With all eight present, position and kind agree, which is what lets the lines below use
    // Checks[0] for the rim width.
    for (std::size_t i = 0; i < s.Checks.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(s.Checks[i].kind), i) << "in the order of CheckKind";
    }
    EXPECT_TRUE(s.Checks[0].ok);  // the start design's b2 is held to 0.75 da1 = 56.25

    // The verification makes them again, on the values it works with (here a widened rim).
    s.B2 = 57;
    // The verification keeps the widened rim instead of recalculating it, so 57 against 56.25
    // turns the first check to failed.
    ASSERT_TRUE(Button5Click(s, form).ok);
    EXPECT_FALSE(s.Checks[0].ok);

    // A module picked afterwards makes them on the geometry it recomputes (the rim as calculated).
    form.type("ComboBox9", "5");
    // Picking the module recalculates the rim and so discards the 57 set by hand; the first check
    // passes again.
    ASSERT_TRUE(ComboBox9Change(s, form).ok);
    EXPECT_TRUE(s.Checks[0].ok);

    // The reset must empty the list, or verdicts of the previous design would stand beside the
    // start values.
    ResetToDefaults(s, form);
    EXPECT_TRUE(s.Checks.empty());
}

}  // namespace
}  // namespace tarnelo::calc
