// The variant search: the same numbers as the window's chain, the ranking, taking a candidate
// into the form, a load without a valid candidate.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>
#include <numbers>

#include "calc/HeadlessForm.h"
#include "calc/NumberForms.h"
#include "calc/StartDesign.h"
#include "calc/VariantSearch.h"

namespace tarnelo::calc {
namespace {

// The form and state as the window has them at start: the start values, the gear ratio left.
// A power and speed given: the load typed on tab 1 as well.
struct StartForm {
    StartForm(std::string_view power = {}, std::string_view speed = {}) {
        ResetToDefaults(s, form);
        Edit3Exit(s, form);
        if (power.empty()) return;
        form.type("Edit1", power);
        Edit1Exit(s, form);
        form.type("Edit2", speed);
        Edit2Exit(s, form);
    }
    DesignState s;
    HeadlessForm form;
};

bool IsStartChoice(const Variant& v) {
    return GradeOf(v) == "БрО10Ф1" && CastingOf(v) == kCastChill && SteelOf(v) == "Сталь 40Х" &&
           TreatmentOf(v) == kNormalised && v.Z1 == 2 && v.Q == 13 && v.ModuleCoef == 1.5 &&
           v.bending == 0;
}

// Every field of a state as text, doubles by their bits.
std::map<std::string, std::string> Fields(const DesignState& s) {
    std::map<std::string, std::string> fields;
    ForEachField(
        s,
        [&](std::string_view name, const double& v) {
            fields[std::string(name)] = std::to_string(std::bit_cast<std::uint64_t>(v));
        },
        [&](std::string_view name, const std::int32_t& v) { fields[std::string(name)] = std::to_string(v); },
        [&](std::string_view name, const std::string& v) { fields[std::string(name)] = v; });
    return fields;
}

// The names of the fields in which two states differ.
std::vector<std::string> DifferingFields(const DesignState& a, const DesignState& b) {
    std::vector<std::string> names;
    const auto fa = Fields(a), fb = Fields(b);
    for (const auto& [name, value] : fa) {
        if (fb.at(name) != value) names.push_back(name);
    }
    if (a.Checks != b.Checks) names.emplace_back("Checks");
    if (a.Sized != b.Sized) names.emplace_back("Sized");
    return names;
}

TEST(VariantSearch, StartDesignIsACandidateWithTheWindowsNumbers) {
    DesignState chain;
    HeadlessForm chainForm;
    ASSERT_TRUE(RunStartDesign(chain, chainForm, ChainStep::Verification).ok);

    StartForm start;
    const VariantSearch search(start.s, start.form);
    std::vector<Variant> grid = search.Grid();
    const auto it = std::find_if(grid.begin(), grid.end(), IsStartChoice);
    ASSERT_NE(it, grid.end());
    DesignState work;
    QuietForm quiet = search.form();
    ASSERT_TRUE(search.Evaluate(*it, work, quiet).ok);
    EXPECT_EQ(DifferingFields(work, chain), std::vector<std::string>{});

    // Its row in the ranked table: the window's numbers, and the heat balance fails.
    const VariantTable table = search.Run();
    EXPECT_EQ(table.gridSize, grid.size());
    const auto row = std::find_if(table.rows.begin(), table.rows.end(), IsStartChoice);
    ASSERT_NE(row, table.rows.end());
    EXPECT_EQ(row->Aw, chain.Aw);
    EXPECT_EQ(row->M, chain.M);
    EXPECT_EQ(row->X, chain.X);
    EXPECT_EQ(row->Da2, chain.Da2);
    EXPECT_EQ(row->B2, chain.B2);
    EXPECT_EQ(row->Efficiency, chain.Efficiency);
    EXPECT_EQ(row->OilTemp, chain.OilTemp);
    EXPECT_EQ(row->DaM2, chain.DaM2);
    EXPECT_EQ(row->SigmaHRatio, RoundDecimals(chain.SigmaH / chain.SigmaHAllow, 3));
    EXPECT_FALSE(row->valid());
    EXPECT_TRUE(row->fails(static_cast<int>(Verdict::Heat)));
    EXPECT_NE(FailureText(*row, table).find("Температурна умова роботи"), std::string::npos);
    // The rim: bronze, 8800 kg/m³, of the crown band and half the toothed band.
    constexpr double kPi = std::numbers::pi;
    const double volume = kPi / 4 * (chain.Df2 * chain.Df2 - (chain.Df2 - 5 * chain.M) * (chain.Df2 - 5 * chain.M)) * chain.B2 +
                          0.5 * kPi / 4 * (chain.Da2 * chain.Da2 - chain.Df2 * chain.Df2) * chain.B2;
    EXPECT_NEAR(row->RimMass, volume * 1e-9 * 8800, 1e-3);
}

// Half a kilowatt: a load light enough for some gears to keep their oil below 85 °C.
constexpr std::string_view kLightPower = "0,5";

TEST(VariantSearch, ValidFirstThenByCentreDistanceAndRimMass) {
    StartForm start(kLightPower, "300");
    const VariantTable table = VariantSearch(start.s, start.form).Run();
    // The middle band offers БрА10Ж4Н4 and БрА10Ж3Мц1, two castings each: 4 rims, 12 steels and
    // treatments, 3 thread counts, 13 standard q and the entered 13, 3 module coefficients, 2
    // bending bases.
    EXPECT_EQ(table.gridSize, 4U * 12 * 3 * 14 * 3 * 2);
    ASSERT_GT(table.validCount(), 0U);
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const Variant& a = table.rows[i - 1];
        const Variant& b = table.rows[i];
        ASSERT_GE(a.valid(), b.valid()) << i;
        if (a.valid() != b.valid()) continue;
        ASSERT_LE(a.Aw, b.Aw) << i;
        if (a.Aw == b.Aw) {
            ASSERT_LE(a.RimMass, b.RimMass) << i;
        }
    }
    for (std::size_t i = 0; i < table.validCount(); ++i) EXPECT_EQ(FailureText(table.rows[i], table), "");
}

TEST(VariantSearch, AllGradesStopsThoseOfOtherBandsWithTheirReason) {
    StartForm start;
    const VariantTable table = VariantSearch(start.s, start.form, {.allGrades = true}).Run();
    EXPECT_EQ(table.gridSize, 9U * 12 * 3 * 14 * 3 * 2);  // 9 grade and casting pairs
    std::size_t offBand = 0;
    for (const Variant& v : table.rows) {
        if (kRimGrades[v.grade].band == SpeedBand::High) continue;
        ++offBand;
        ASSERT_TRUE(v.fails(kFailureStopped));
        ASSERT_NE(FailureText(v, table).find("не підходить для швидкості ковзання"), std::string::npos);
    }
    EXPECT_EQ(offBand, 6U * 12 * 3 * 14 * 3 * 2);
}

TEST(VariantSearch, TakenCandidateShowsItsRowOnTheForm) {
    StartForm start(kLightPower, "300");
    const VariantTable table = VariantSearch(start.s, start.form).Run();
    // The best valid one; the best of another thread count than the gear ratio proposes (2),
    // valid or not; a failed one on the bending of the teeth alone.
    std::vector<Variant> picks{table.rows.front()};
    for (const Variant& v : table.rows) {
        if (v.Z1 == 4 && !v.fails(kFailureStopped)) { picks.push_back(v); break; }
    }
    for (const Variant& v : table.rows) {
        if (v.bending == 1 && !v.valid() && !v.fails(kFailureStopped)) { picks.push_back(v); break; }
    }
    ASSERT_EQ(picks.size(), 3U);
    for (const Variant& v : picks) {
        SCOPED_TRACE(std::string(GradeOf(v)) + " Z1=" + std::to_string(v.Z1) + " q=" + NumberText(v.Q));
        StartForm taken(kLightPower, "300");
        ASSERT_TRUE(TakeVariant(taken.s, taken.form, v, [&](std::string_view radio) { taken.form.check(radio); }).ok);
        const DesignState& s = taken.s;
        EXPECT_EQ(s.Z1, v.Z1);
        EXPECT_EQ(s.Z2, v.Z2);
        EXPECT_EQ(s.QAccepted, v.Q);
        EXPECT_EQ(s.Aw, v.Aw);
        EXPECT_EQ(s.M, v.M);
        EXPECT_EQ(s.X, v.X);
        EXPECT_EQ(s.Da2, v.Da2);
        EXPECT_EQ(s.B2, v.B2);
        EXPECT_EQ(s.Efficiency, v.Efficiency);
        EXPECT_EQ(s.OilTemp, v.OilTemp);
        EXPECT_EQ(s.DaM2, v.DaM2);
        EXPECT_EQ(taken.form.text("Label9"), std::to_string(v.Z1));
        EXPECT_EQ(taken.form.text("ComboBox5"), GradeOf(v));
        EXPECT_EQ(taken.form.text("ComboBox6"), CastingOf(v));
        EXPECT_EQ(taken.form.text("Label35"), NumberText(v.Aw));
        EXPECT_EQ(taken.form.text("ComboBox9"), NumberText(v.M));
        EXPECT_EQ(taken.form.text("Label44"), NumberText(v.X));
        EXPECT_EQ(taken.form.text("Label63"), NumberText(v.OilTemp));
        EXPECT_EQ(taken.form.isChecked("RadioButton2"), v.bending == 1);
        // The verdicts the table gave.
        for (std::size_t i = 0; i < kVerdictLabels.size(); ++i) {
            const std::string verdict = taken.form.text(kVerdictLabels[i].control);
            EXPECT_EQ(verdict.ends_with(kVerdictLabels[i].fails), v.fails(static_cast<int>(i))) << verdict;
        }
    }
}

TEST(VariantSearch, LoadWithoutValidCandidateSaysWhatFailedMostOften) {
    // The start load: 10 kW lose about 2 kW in the mesh, more than the largest housing of the
    // table gives off below 85 °C, whatever the gear.
    StartForm start;
    const VariantTable table = VariantSearch(start.s, start.form).Run();
    ASSERT_EQ(table.rows.size(), 3U * 12 * 3 * 14 * 3 * 2);
    EXPECT_EQ(table.validCount(), 0U);
    EXPECT_EQ(NoVariantSentence(table),
              "Жоден із 9072 варіантів не проходить усіх перевірок. Найчастіше не виконується "
              "«Температурна умова роботи» (у 9072 варіантах).");
    // With a valid candidate there is nothing to say.
    StartForm light(kLightPower, "300");
    EXPECT_EQ(NoVariantSentence(VariantSearch(light.s, light.form).Run()), "");
}

TEST(VariantSearch, CancelKeepsWhatWasDoneAndALoadErrorSearchesNothing) {
    StartForm start;
    const VariantSearch search(start.s, start.form);
    const VariantTable cancelled = search.Run([](std::size_t done, std::size_t) { return done < 512; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.rows.size(), 512U);

    start.form.type("Edit3", "0");  // no gear ratio: the load step divides by zero
    Edit3Exit(start.s, start.form);
    const VariantTable none = VariantSearch(start.s, start.form).Run();
    EXPECT_TRUE(none.rows.empty());
    EXPECT_FALSE(none.loadError.empty());
    EXPECT_TRUE(NoVariantSentence(none).starts_with("Розрахунок навантаження зупинено"));
}

}  // namespace
}  // namespace tarnelo::calc
