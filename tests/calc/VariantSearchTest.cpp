// The variant search: the same numbers as the window's chain, the ranking, taking a candidate
// into the form, a load without a valid candidate.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <numbers>

#include "calc/DesignChecks.h"
#include "calc/DesignFile.h"
#include "calc/DesignReplay.h"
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

// The start design's choices; its steel and treatment among those the candidate stands for.
bool IsStartChoice(const Variant& v) {
    return GradeOf(v) == "БрО10Ф1" && CastingOf(v) == kCastChill && SteelsOf(v).find("Сталь 40Х гартування з відпусканням") != std::string::npos &&
           v.Z1 == 2 && v.Q == 13 && v.ModuleCoef == 1.5 && v.bending == 0 && v.awStep == 0;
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
    Variant start40X = *it;  // evaluated as the cheapest steel of its kind, set here as the window's
    start40X.steel = 3;
    start40X.treatment = 0;  // hardened and tempered
    ASSERT_EQ(SteelOf(start40X), "Сталь 40Х");
    DesignState work;
    QuietForm quiet = search.form();
    ASSERT_TRUE(search.Evaluate(start40X, work, quiet).ok);
    EXPECT_EQ(DifferingFields(work, chain), std::vector<std::string>{});
    // The cheapest steel of the class gives the same numbers.
    Variant cheapest = *it;
    DesignState other;
    ASSERT_TRUE(search.Evaluate(cheapest, other, quiet).ok);
    EXPECT_EQ(cheapest.Aw, start40X.Aw);
    EXPECT_EQ(cheapest.SigmaHRatio, start40X.SigmaHRatio);
    EXPECT_EQ(cheapest.OilTemp, start40X.OilTemp);

    // Its gear in the ranked table: the window's numbers; the oil too hot even with a fan.
    const VariantTable table = search.Run();
    const auto row = std::find_if(table.rows.begin(), table.rows.end(), [&](const Variant& v) {
        return GradeOf(v) == "БрО10Ф1" && CastingOf(v) == kCastChill && v.Z1 == 2 && v.Q == 13 && v.Aw == chain.Aw &&
               v.M == chain.M;
    });
    ASSERT_NE(row, table.rows.end());
    EXPECT_EQ(row->X, chain.X);
    EXPECT_EQ(row->Da2, chain.Da2);
    EXPECT_EQ(row->B2, chain.B2);
    EXPECT_EQ(row->Efficiency, chain.Efficiency);
    EXPECT_EQ(row->DaM2, chain.DaM2);
    EXPECT_EQ(CoolingOf(*row), "вентилятор");
    EXPECT_LT(row->OilTemp, chain.OilTemp);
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

TEST(VariantSearch, RankedOneRowPerGearWithItsSteelsAndCooling) {
    StartForm start(kLightPower, "300");
    const VariantTable table = VariantSearch(start.s, start.form).Run();
    ASSERT_GT(table.validCount(), 0U);
    // Valid first by aw, rim mass, cooling; failed ones by how far they miss.
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const Variant& a = table.rows[i - 1];
        const Variant& b = table.rows[i];
        ASSERT_GE(a.valid(), b.valid()) << i;
        if (a.valid() != b.valid()) continue;
        if (!a.valid()) {
            ASSERT_LE(a.miss, b.miss) << i;
            if (a.miss != b.miss) continue;
        }
        ASSERT_LE(a.Aw, b.Aw) << i;
        if (a.Aw == b.Aw) ASSERT_LE(a.RimMass, b.RimMass) << i;
        if (a.Aw == b.Aw && a.RimMass == b.RimMass) ASSERT_LE(a.cooling, b.cooling) << i;
    }
    for (std::size_t i = 0; i < table.validCount(); ++i) EXPECT_EQ(FailureText(table.rows[i], table), "");
    for (std::size_t i = table.validCount(); i < table.rows.size(); ++i) {
        EXPECT_GT(table.rows[i].miss, 0) << FailureText(table.rows[i], table);
    }
    // No gear twice; each row names every steel that gives it, its own cheapest first.
    std::set<std::tuple<int, double, double, double, double, double, int, int, int>> gears;
    for (const Variant& v : table.rows) {
        EXPECT_TRUE(gears.insert({v.Z1, v.Z2, v.Q, v.M, v.X, v.Aw, v.grade, v.casting, v.cooling}).second);
        ASSERT_TRUE(SteelsOf(v).starts_with(std::string(SteelOf(v)) + " " + std::string(TreatmentOf(v))));
    }
    // The centre distance steps up: at least two standard steps above the strength's.
    EXPECT_TRUE(std::any_of(table.rows.begin(), table.rows.end(), [](const Variant& v) { return v.awStep >= 2; }));
}

TEST(VariantSearch, AllGradesStopsThoseOfOtherBandsWithTheirReason) {
    StartForm start;
    const VariantTable table = VariantSearch(start.s, start.form, {.allGrades = true}).Run();
    std::size_t offBand = 0;
    for (const Variant& v : table.rows) {
        if (kRimGrades[v.grade].band == SpeedBand::High) continue;
        ++offBand;
        ASSERT_TRUE(v.fails(kFailureStopped));
        ASSERT_NE(FailureText(v, table).find("не підходить для швидкості ковзання"), std::string::npos);
    }
    // A gear that cannot be sized has no module, shift or distance: one row per threads and q.
    EXPECT_EQ(offBand, 6U * 3 * 14);
}

TEST(VariantSearch, TakenCandidateShowsItsRowOnTheForm) {
  // The light load's gears, then the start load's, which need fins or a fan.
  for (const char* power : {kLightPower.data(), "10"}) {
    StartForm start(power, "300");
    const VariantTable table = VariantSearch(start.s, start.form).Run();
    // The best valid one; the best of another thread count than the gear ratio proposes (2),
    // valid or not; a failed one on the bending of the teeth alone.
    std::vector<Variant> picks{table.rows.front()};
    for (const Variant& v : table.rows) {
        if (v.Z1 != 2 && !v.fails(kFailureStopped) && power == kLightPower) { picks.push_back(v); break; }
    }
    for (const Variant& v : table.rows) {
        if (v.bending == 1 && !v.valid() && !v.fails(kFailureStopped) && power == kLightPower) {
            picks.push_back(v);
            break;
        }
    }
    // A larger centre distance than the strength needs, and each cooling.
    for (const Variant& v : table.rows) {
        if (v.awStep > 0 && !v.fails(kFailureStopped)) { picks.push_back(v); break; }
    }
    for (std::uint8_t cooling : {1, 2}) {
        for (const Variant& v : table.rows) {
            if (v.cooling == cooling && !v.fails(kFailureStopped) && power != kLightPower) {
                picks.push_back(v);
                break;
            }
        }
    }
    ASSERT_GE(picks.size(), 3U) << power;
    for (const Variant& v : picks) {
        SCOPED_TRACE(std::string(GradeOf(v)) + " Z1=" + std::to_string(v.Z1) + " q=" + NumberText(v.Q));
        StartForm taken(power, "300");
        ASSERT_TRUE(TakeVariant(taken.s, taken.form, v, [&](std::string_view radio) { taken.form.check(radio); }).ok);
        const DesignState& s = taken.s;
        EXPECT_EQ(s.Z1, v.Z1);
        EXPECT_EQ(s.Z2, v.Z2);
        EXPECT_EQ(s.EfficiencyInput, v.EfficiencyInput);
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
        EXPECT_EQ(taken.form.isChecked("CheckBox1"), v.cooling == 2);
        EXPECT_EQ(s.FinAreaFactor, v.cooling == 1 ? kFinnedAreaFactor : 1);
        // The verdicts the table gave.
        for (std::size_t i = 0; i < kVerdictLabels.size(); ++i) {
            const std::string verdict = taken.form.text(kVerdictLabels[i].control);
            EXPECT_EQ(verdict.ends_with(kVerdictLabels[i].fails), v.fails(static_cast<int>(i))) << verdict;
        }
    }
  }
}

TEST(VariantSearch, LoadWithoutValidCandidateSaysWhatFailedMostOften) {
    // 90 kW at 300 rad/s: no housing of the series sheds the heat, even with a fan.
    StartForm start("90", "300");
    const VariantTable table = VariantSearch(start.s, start.form).Run();
    EXPECT_EQ(table.validCount(), 0U);
    EXPECT_TRUE(NoVariantSentence(table).starts_with("Жоден із " + std::to_string(table.rows.size()) +
                                                     " варіантів не проходить усіх перевірок."))
        << NoVariantSentence(table);
    // With a valid candidate there is nothing to say.
    StartForm light(kLightPower, "300");
    EXPECT_EQ(NoVariantSentence(VariantSearch(light.s, light.form).Run()), "");
}

// Loads that found no valid gear before the search stepped the centre distance, the cooling and
// each candidate's own efficiency; the best row, taken into the form as the window's «Прийняти»
// takes it and run, passes every verdict and check. The four-thread load is the example's (heavy
// duty, K 1.2, Kт 16).
TEST(VariantSearch, OrdinaryLoadsHaveValidGearsAndTheBestPassesWhenTaken) {
    const struct {
        const char* power;
        const char* speed;
        const char* ratio;  // empty: the four-thread example's load
    } loads[] = {{"10", "300", "25"}, {"4", "150", "20"}, {"15", "150", "31,5"}, {"5,5", "150", ""}};
    for (const auto& load : loads) {
        SCOPED_TRACE(std::string(load.power) + " kW " + load.speed + " rad/s U " + load.ratio);
        auto loaded = [&](StartForm& form) {
            if (*load.ratio == 0) {
                HeadlessInput input(form.form);
                const DesignFile design = ReadDesignFile(std::string(TARNELO_EXAMPLES) + "/four-threads.json");
                ASSERT_FALSE(ReplayDesign(design, form.s, form.form, input));
                return;
            }
            form.form.type("Edit3", load.ratio);
            Edit3Exit(form.s, form.form);
        };
        StartForm start(load.power, load.speed);
        loaded(start);
        const VariantTable table = VariantSearch(start.s, start.form).Run();
        ASSERT_GT(table.validCount(), 0U) << NoVariantSentence(table);
        const Variant& best = table.rows.front();
        StartForm taken(load.power, load.speed);
        loaded(taken);
        ASSERT_TRUE(
            TakeVariant(taken.s, taken.form, best, [&](std::string_view radio) { taken.form.check(radio); }).ok);
        EXPECT_EQ(taken.s.EfficiencyInput, best.EfficiencyInput);
        EXPECT_EQ(taken.s.Z1, best.Z1);
        for (const VerdictLabel& verdict : kVerdictLabels) {
            EXPECT_FALSE(taken.form.text(verdict.control).ends_with(verdict.fails)) << taken.form.text(verdict.control);
        }
        for (const DesignCheck& check : taken.s.Checks) EXPECT_TRUE(check.ok) << CheckName(check.kind);
    }
}

TEST(VariantSearch, CancelKeepsWhatWasDoneAndALoadErrorSearchesNothing) {
    StartForm start;
    const VariantSearch search(start.s, start.form);
    const VariantTable cancelled = search.Run([](std::size_t done, std::size_t) { return done < 512; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.rows.empty());
    EXPECT_LT(cancelled.gridSize, search.Run().gridSize);

    start.form.type("Edit1", "1e300");  // the torque T1 = P1·1000/w1 overflows
    Edit1Exit(start.s, start.form);
    start.form.type("Edit2", "1e-300");
    Edit2Exit(start.s, start.form);
    const VariantTable none = VariantSearch(start.s, start.form).Run();
    EXPECT_TRUE(none.rows.empty());
    EXPECT_FALSE(none.loadError.empty());
    EXPECT_TRUE(NoVariantSentence(none).starts_with("Розрахунок навантаження зупинено"));
}

}  // namespace
}  // namespace tarnelo::calc
