// The variant search over the load data of tab 1.
#include "VariantSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <limits>
#include <set>
#include <tuple>

#include "HeatBalance.h"
#include "StepSupport.h"

namespace tarnelo::calc {
namespace {

// How the search calls a failure of the verification: the verdict sentence without its verdict.
std::string VerdictFailureName(std::size_t verdict) {
    std::string_view name = kVerdictLabels[verdict].prefix;
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return std::string(name);
}

constexpr std::size_t kProgressEvery = 256;

std::uint8_t CastingIndex(std::string_view casting) {
    for (std::size_t i = 0; i < kCastings.size(); ++i) {
        if (kCastings[i].text == casting) return static_cast<std::uint8_t>(i + 1);
    }
    return 0;
}

void AddUnique(std::vector<double>& values, double value) {
    if (value > 0 && std::find(values.begin(), values.end(), value) == values.end()) {
        values.push_back(value);
        std::sort(values.begin(), values.end());
    }
}

double Ratio(double value, double allowed) { return allowed != 0 ? RoundDecimals(value / allowed, 3) : 0; }

// How far a value is beyond its bound, as the ratio of the two (a lower bound: bound / value).
double Beyond(double value, double bound) {
    if (bound == 0 || value == 0) return std::numeric_limits<double>::infinity();
    return std::fabs(value / bound);
}

// A steel and treatment by the index of its bit in Variant::steels.
struct WormPair {
    std::uint8_t steel;
    std::uint8_t treatment;
};

// Every steel and treatment, cheapest first: normalising before hardening and tempering, then the
// steels in the catalogue's order (carbon steels before the alloyed ones).
std::vector<WormPair> PairsByCost() {
    std::vector<WormPair> pairs;
    for (std::size_t treatment : {std::size_t{1}, std::size_t{0}}) {
        for (std::size_t steel = 0; steel < kSteels.size(); ++steel) {
            pairs.push_back({static_cast<std::uint8_t>(steel), static_cast<std::uint8_t>(treatment)});
        }
    }
    static_assert(kHeatTreatments[1].text == kNormalised);
    return pairs;
}

int PairBit(const WormPair& pair) { return pair.steel * 2 + pair.treatment; }

// Sets the worm's steel and treatment as the handlers of tab 2 store them.
void SetWorm(DesignState& s, std::string_view steel, std::string_view treatment) {
    s.WormMaterial = steel;
    s.HeatTreatment = treatment;
    if (const auto hardness = LookUpHardness(s.WormMaterial, s.HeatTreatment)) {
        s.WormHardness = hardness->value;
        s.WormHardnessUnit = hardness->unit;
    }
}

// What the chain makes of the worm: the allowable contact stress takes the hard worm's formula
// at kHardWormHrc and more, and nothing else of the steel or its treatment enters it. Pairs of
// one class give the same numbers.
bool HardWorm(const WormPair& pair) {
    DesignState probe;
    SetWorm(probe, kSteels[pair.steel].steel, kHeatTreatments[pair.treatment].text);
    return IsHardWorm(probe.WormHardness, probe.WormHardnessUnit);
}

// The classes of steels and treatments that give the same numbers, each as its cheapest pair and
// the bits of all of them.
std::vector<std::pair<WormPair, std::uint16_t>> WormClasses() {
    std::vector<std::pair<WormPair, std::uint16_t>> classes;
    std::vector<bool> hardOf;
    for (const WormPair& pair : PairsByCost()) {
        const bool hard = HardWorm(pair);
        bool joined = false;
        for (std::size_t i = 0; i < classes.size(); ++i) {
            if (hardOf[i] != hard) continue;
            classes[i].second = static_cast<std::uint16_t>(classes[i].second | (1U << PairBit(pair)));
            joined = true;
        }
        if (!joined) {
            classes.emplace_back(pair, static_cast<std::uint16_t>(1U << PairBit(pair)));
            hardOf.push_back(hard);
        }
    }
    return classes;
}

const auto kCentreDistanceNumbers = [] {
    std::array<double, kCentreDistanceSeries.size()> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = ParseNumber(kCentreDistanceSeries[i]).value_or(0);
    return numbers;
}();

// The next standard centre distance above `aw`; 0 at the end of the series.
double NextCentreDistance(double aw) {
    for (double value : kCentreDistanceNumbers) {
        if (value > aw) return value;
    }
    return 0;
}

}  // namespace

std::size_t VariantTable::validCount() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const Variant& v) { return v.valid(); }));
}

std::string_view GradeOf(const Variant& v) { return kRimGrades[v.grade].grade; }
std::string_view CastingOf(const Variant& v) {
    return v.casting == 0 ? std::string_view() : kCastings[v.casting - 1u].text;
}
std::string_view SteelOf(const Variant& v) { return kSteels[v.steel].steel; }
std::string_view TreatmentOf(const Variant& v) { return kHeatTreatments[v.treatment].text; }
std::string_view BendingBasisOf(const Variant& v) {
    return v.bending == 0 ? kBendingOfBronze : kBendingOfTeeth;
}
std::string_view CoolingOf(const Variant& v) { return kCoolingNames[v.cooling]; }

std::string SteelsOf(const Variant& v) {
    std::string text;
    for (const WormPair& pair : PairsByCost()) {
        if (!((v.steels >> PairBit(pair)) & 1U)) continue;
        if (!text.empty()) text += "; ";
        text += std::string(kSteels[pair.steel].steel) + " " + std::string(kHeatTreatments[pair.treatment].text);
    }
    return text;
}

std::string_view BronzeKindOf(const Variant& v) {
    // A tin bronze wears: its allowable contact stress takes the life factor. A tin-free bronze
    // and cast iron seize, and the seizure limit has none.
    return KindText(kRimGrades[v.grade].material);
}

std::string FailureName(int reason) {
    if (reason >= 0 && reason < kFailureOfCheck) {
        return VerdictFailureName(static_cast<std::size_t>(reason));
    }
    if (reason >= kFailureOfCheck && reason < kFailureCentreDistance) {
        return std::string(CheckName(static_cast<CheckKind>(reason - kFailureOfCheck)));
    }
    switch (reason) {
        case kFailureCentreDistance: return "Міжосьова відстань понад стандартний ряд";
        case kFailureModule: return "Модуль понад стандартний ряд";
        case kFailureStopped: return "Розрахунок зупинено";
        default: return {};
    }
}

std::string FailureText(const Variant& v, const VariantTable& table) {
    std::string text;
    for (int reason = 0; reason < kFailureCount; ++reason) {
        if (!v.fails(reason)) continue;
        if (!text.empty()) text += "; ";
        if (reason == kFailureStopped && v.error > 0 && v.error <= table.errors.size()) {
            text += table.errors[v.error - 1U];
        } else {
            text += FailureName(reason);
        }
    }
    return text;
}

double RimVolume(const DesignState& s) {
    constexpr double kQuarterPi = kPi / 4;
    // A shift far out of its range can put the root circle, or the crown's inner circle, below
    // the axis: such a rim has no band there.
    const double root = std::max(s.Df2, 0.0);
    const double crownInner = std::clamp(s.Df2 - 5 * s.M, 0.0, root);
    const double tip = std::max(s.Da2, root);
    const double crown = kQuarterPi * (root * root - crownInner * crownInner) * s.B2;
    const double teeth = 0.5 * kQuarterPi * (tip * tip - root * root) * s.B2;
    return crown + teeth;
}

void SortByDefault(std::vector<Variant>& rows) {
    std::sort(rows.begin(), rows.end(), [](const Variant& a, const Variant& b) {
        if (a.valid() != b.valid()) return a.valid();
        if (!a.valid() && a.miss != b.miss) return a.miss < b.miss;
        if (a.Aw != b.Aw) return a.Aw < b.Aw;
        if (a.RimMass != b.RimMass) return a.RimMass < b.RimMass;
        if (a.cooling != b.cooling) return a.cooling < b.cooling;
        return a.order < b.order;
    });
}

void KeepDistinctGears(std::vector<Variant>& rows) {
    using Gear = std::tuple<int, double, double, double, double, double, int, int, int>;
    std::set<Gear> seen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Variant& v = rows[i];
        const Gear gear{v.Z1, v.Z2, v.Q, v.M, v.X, v.Aw, v.grade, v.casting, v.cooling};
        if (!seen.insert(gear).second) continue;
        if (kept != i) rows[kept] = rows[i];
        ++kept;
    }
    rows.resize(kept);
}

VariantSearch::VariantSearch(const DesignState& state, const UiPort& form, VariantOptions options)
    : base_(state), form_(form), options_(options) {
    // The load step as the window runs it, on the fields as they are now.
    QuietForm quiet = form_;
    if (const StepOutcome load = Button4Click(base_, quiet); !load.ok) loadError_ = load.error;
    qValues_.assign(kWormDiameterCoefSeries.begin(), kWormDiameterCoefSeries.end());
    AddUnique(qValues_, base_.Q);  // the q entered on tab 1 is tried as well
    moduleCoefs_.assign(kModuleCoefSeries.begin(), kModuleCoefSeries.end());
    AddUnique(moduleCoefs_, base_.ModuleCoef);
}

std::vector<Variant> VariantSearch::Grid() const {
    std::vector<Variant> grid;
    if (!loadError_.empty()) return grid;
    const SpeedBand band = SpeedBandOf(base_.VsEstimate);
    std::size_t rims = 0;
    for (const RimGrade& grade : kRimGrades) {
        if (options_.allGrades || grade.band >= band) {
            rims += static_cast<std::size_t>(std::max(RimCastingsOf(grade.grade, base_.VsEstimate).count, 1));
        }
    }
    const auto worms = WormClasses();
    grid.reserve(rims * worms.size() * kWormThreadCounts.size() * qValues_.size() * moduleCoefs_.size() * 2);
    for (std::size_t g = 0; g < kRimGrades.size(); ++g) {
        const RimGrade& grade = kRimGrades[g];
        if (!options_.allGrades && grade.band < band) continue;
        const RimCastings castings = RimCastingsOf(grade.grade, base_.VsEstimate);
        std::vector<std::string_view> methods(castings.items.begin(),
                                              castings.items.begin() + castings.count);
        if (methods.empty()) methods.push_back(castings.shown);
        for (std::string_view casting : methods) {
            for (const auto& [worm, steels] : worms) {
                for (int z1 : kWormThreadCounts) {
                    for (double q : qValues_) {
                        for (double coef : moduleCoefs_) {
                            for (std::uint8_t bending = 0; bending < 2; ++bending) {
                                Variant& v = grid.emplace_back();
                                v.grade = static_cast<std::uint8_t>(g);
                                v.casting = CastingIndex(casting);
                                v.steel = worm.steel;
                                v.treatment = worm.treatment;
                                v.steels = steels;
                                v.Z1 = static_cast<std::uint8_t>(z1);
                                v.Z2 = std::round(z1 * base_.U);
                                v.Q = q;
                                v.ModuleCoef = coef;
                                v.bending = bending;
                                v.order = static_cast<std::uint32_t>(grid.size() - 1);
                            }
                        }
                    }
                }
            }
        }
    }
    return grid;
}

std::size_t VariantSearch::gridSize() const { return Grid().size(); }

StepOutcome VariantSearch::Chain(const Variant& v, DesignState& work, QuietForm& form) const {
    work = base_;  // the strings keep their buffers: no allocation after the first candidate
    form.ClearRecords();
    if (v.EfficiencyInput != base_.EfficiencyInput) {
        // Another expected efficiency: the load step again, as the window runs it after Edit9.
        work.EfficiencyInput = v.EfficiencyInput;
        if (StepOutcome load = Button4Click(work, form); !load.ok) return load;
    }
    // The choices of tab 1 and tab 2, stored as their handlers store them.
    work.Z1 = v.Z1;
    work.Z2 = v.Z2;
    work.Q = v.Q;
    SetWorm(work, SteelOf(v), TreatmentOf(v));
    work.WheelMaterial = GradeOf(v);
    work.CastingMethod = CastingOf(v);
    work.RimCasting = work.CastingMethod;
    work.BronzeKind = BronzeKindOf(v);
    work.BendingBasis = BendingBasisOf(v);
    work.ModuleCoef = v.ModuleCoef;
    work.AwPick = v.AwPick;
    // A bare housing first; the cooling a candidate needs is worked out after its chain.
    work.Fan = 0;
    work.FinAreaFactor = 1;

    if (auto unsuitable = UnsuitableRimGrade(work)) {
        // The sizing's first check refuses the grade: the step would stop there with this text.
        return {false, std::move(*unsuitable)};
    }
    StepOutcome outcome = Button6Click(work, form);
    if (outcome.ok) outcome = Button5Click(work, form);
    return outcome;
}

StepOutcome VariantSearch::Evaluate(Variant& v, DesignState& work, QuietForm& form) const {
    if (v.EfficiencyInput == 0) v.EfficiencyInput = base_.EfficiencyInput;
    StepOutcome outcome = Chain(v, work, form);
    // The expected efficiency only sizes the gear. When the one the candidate's lead and friction
    // angles give differs from it by more than the check allows, a designer enters that one (to
    // two decimals, as the field takes it) and runs the chain again: so does the search.
    if (outcome.ok) {
        const double own = RoundDecimals(work.Efficiency, 2);
        const bool missed = std::any_of(work.Checks.begin(), work.Checks.end(), [](const DesignCheck& c) {
            return c.kind == CheckKind::Efficiency && !c.ok;
        });
        if (missed && own > 0 && own < 1 && own != v.EfficiencyInput) {
            v.EfficiencyInput = own;
            outcome = Chain(v, work, form);
        }
    }

    v.Aw = work.Aw;
    v.M = work.M;
    v.X = work.X;
    v.Da2 = work.Da2;
    v.B2 = work.B2;
    v.Efficiency = work.Efficiency;
    v.failures = 0;
    if (!outcome.ok) {
        v.failures |= 1U << kFailureStopped;
        v.miss = std::numeric_limits<double>::infinity();
        return outcome;
    }
    v.SigmaHRatio = Ratio(work.SigmaH, work.SigmaHAllow);
    v.SigmaFRatio = Ratio(work.SigmaF, work.SigmaFAllow);
    v.DaM2 = work.DaM2;
    const double density = DensityOf(kRimGrades[v.grade].material);
    v.RimMass = RoundDecimals(RimVolume(work) * 1e-9 * density, 3);

    // The least cooling that passes the heat balance: a bare housing, fins, a fan on the worm
    // shaft; when none does, the strongest there is.
    // The state stays as the window's chain leaves it: the fan's coefficient only for the while.
    std::array<double, kCoolingNames.size()> oil{work.OilTemp, 0, 0};
    const double fanCoef = FanHeatTransferOf(work.WormSpeed);
    try {
        oil[1] = RoundDecimals(OilTemperatureOf(work, false, kFinnedAreaFactor).v, 3);
        work.FanHeatTransferCoef = fanCoef;
        oil[2] = fanCoef > 0 ? RoundDecimals(OilTemperatureOf(work, true, 1).v, 3) : oil[1];
    } catch (const CalcError&) {
        oil[1] = oil[2] = oil[0];
    }
    work.FanHeatTransferCoef = 0;
    const int strongest = fanCoef > 0 ? 2 : 1;
    v.cooling = static_cast<std::uint8_t>(strongest);
    for (int c = 0; c <= strongest; ++c) {
        if (!(oil[static_cast<std::size_t>(c)] > kOilTempLimit)) {
            v.cooling = static_cast<std::uint8_t>(c);
            break;
        }
    }
    v.OilTemp = oil[v.cooling];

    constexpr auto kHeat = static_cast<std::size_t>(Verdict::Heat);
    for (std::size_t i = 0; i < form.verdictFailed.size(); ++i) {
        if (i != kHeat && form.verdictFailed[i]) v.failures |= 1U << i;
    }
    if (v.OilTemp > kOilTempLimit) v.failures |= 1U << kHeat;
    for (const DesignCheck& check : work.Checks) {
        if (!check.ok) v.failures |= 1U << (kFailureOfCheck + static_cast<int>(check.kind));
    }
    if (form.centreDistanceAboveSeries) v.failures |= 1U << kFailureCentreDistance;
    if (form.moduleAboveSeries) v.failures |= 1U << kFailureModule;

    // How far it misses: the largest ratio of value to limit among what fails.
    v.miss = 0;
    auto miss = [&v](double ratio) { v.miss = std::max(v.miss, ratio); };
    if (v.fails(static_cast<int>(Verdict::ContactFatigue))) {
        miss(Beyond(work.SigmaH, kContactStressBand.high * work.SigmaHAllow));
    }
    if (v.fails(static_cast<int>(Verdict::ContactPeak))) miss(Beyond(work.SigmaHmax, work.SigmaHmaxAllow));
    if (v.fails(static_cast<int>(Verdict::BendingFatigue))) miss(Beyond(work.SigmaF, work.SigmaFAllow));
    if (v.fails(static_cast<int>(Verdict::BendingPeak))) miss(Beyond(work.SigmaFmax, work.SigmaFmaxAllow));
    if (v.fails(static_cast<int>(Verdict::Stiffness))) miss(Beyond(work.Deflection, work.DeflectionAllow));
    if (v.fails(static_cast<int>(Verdict::Heat))) miss(Beyond(v.OilTemp, kOilTempLimit));
    for (const DesignCheck& check : work.Checks) {
        if (check.ok) continue;
        switch (check.kind) {
            case CheckKind::WheelTeeth:
            case CheckKind::WormStiffness: miss(Beyond(check.limit, check.value)); break;  // lower bounds
            default: miss(Beyond(check.value, check.limit)); break;
        }
    }
    if (form.centreDistanceAboveSeries) miss(Beyond(work.AwMin, kCentreDistanceNumbers.back()));
    if (form.moduleAboveSeries) miss(Beyond(work.MCalc, ParseNumber(kModuleSeries.back()).value_or(0)));
    v.miss = RoundDecimals(v.miss, 3);
    return outcome;
}

VariantTable VariantSearch::Run(const VariantProgress& progress) const {
    VariantTable table;
    table.allGrades = options_.allGrades;
    table.loadError = loadError_;
    const std::vector<Variant> grid = Grid();
    table.rows.reserve(grid.size() * (kLeastCentreDistanceSteps + 2));
    DesignState work = base_;
    QuietForm form = form_;
    auto evaluate = [&](Variant v) {
        v.order = static_cast<std::uint32_t>(table.rows.size());
        if (const StepOutcome outcome = Evaluate(v, work, form); !outcome.ok) {
            auto it = std::find(table.errors.begin(), table.errors.end(), outcome.error);
            if (it == table.errors.end()) it = table.errors.insert(it, outcome.error);
            v.error = static_cast<std::uint16_t>(it - table.errors.begin() + 1);
        }
        table.rows.push_back(v);
        return table.rows.back();
    };
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (progress && i % kProgressEvery == 0 && !progress(i, grid.size())) {
            table.cancelled = true;
            break;
        }
        Variant last = evaluate(grid[i]);
        // Larger standard centre distances: a larger housing sheds more heat.
        double aw = last.fails(kFailureStopped) ? 0 : last.Aw;
        for (int step = 1; aw > 0; ++step) {
            const bool bareHolds = !last.fails(kFailureStopped) && last.cooling == 0 &&
                                   !last.fails(static_cast<int>(Verdict::Heat));
            if (step > kLeastCentreDistanceSteps && bareHolds) break;
            const double next = NextCentreDistance(aw);
            if (next == 0) break;
            Variant larger = grid[i];
            larger.AwPick = next;
            larger.EfficiencyInput = last.EfficiencyInput;  // most often right for the next step too
            larger.awStep = static_cast<std::uint8_t>(step);
            last = evaluate(larger);
            aw = next;
        }
    }
    if (progress && !table.cancelled) progress(grid.size(), grid.size());
    table.gridSize = table.rows.size();
    std::size_t pairs = 0;
    for (const Variant& v : grid) pairs += static_cast<std::size_t>(std::popcount(v.steels));
    table.choices = pairs * kCoolingNames.size();
    SortByDefault(table.rows);
    KeepDistinctGears(table.rows);
    return table;
}

std::string NoVariantSentence(const VariantTable& table) {
    if (!table.loadError.empty()) {
        return "Розрахунок навантаження зупинено: " + table.loadError;
    }
    if (table.validCount() > 0) return {};
    if (table.rows.empty()) return "Варіантів для перевірки немає.";
    std::array<std::size_t, kFailureCount> counts{};
    for (const Variant& v : table.rows) {
        for (int reason = 0; reason < kFailureCount; ++reason) counts[static_cast<std::size_t>(reason)] += v.fails(reason);
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    const int reason = static_cast<int>(most - counts.begin());
    return "Жоден із " + std::to_string(table.rows.size()) +
           " варіантів не проходить усіх перевірок. Найчастіше не виконується «" + FailureName(reason) +
           "» (у " + std::to_string(*most) + " варіантах).";
}

StepOutcome TakeVariant(DesignState& s, UiPort& ui, const Variant& v,
                        const std::function<void(std::string_view radio)>& select) {
    ui.setText("Edit15", NumberText(v.Z2));  // the teeth choose the threads
    Edit15Exit(s, ui);
    ui.setText("Edit8", NumberText(v.Q));
    Edit8Change(s, ui);
    if (v.EfficiencyInput > 0) {
        ui.setText("Edit9", NumberText(v.EfficiencyInput));
        Edit9Exit(s, ui);
    }
    if (StepOutcome load = Button4Click(s, ui); !load.ok) return load;

    ui.setText("ComboBox5", GradeOf(v));
    ComboBox5Change(s, ui);
    ui.setText("ComboBox6", CastingOf(v));
    ComboBox6Change(s, ui);
    ui.setText("ComboBox1", SteelOf(v));
    ComboBox1Change(s, ui);
    ui.setText("ComboBox2", TreatmentOf(v));
    ComboBox2Change(s, ui);
    ui.setText("ComboBox8", BronzeKindOf(v));
    if (StepOutcome bronze = ComboBox8Change(s, ui); !bronze.ok) return bronze;
    select(v.bending == 0 ? "RadioButton1" : "RadioButton2");
    ReadBendingBasis(s, ui);
    ui.setText("Edit10", NumberText(v.ModuleCoef));
    Edit10Exit(s, ui);
    ui.setText("ComboBox11", v.AwPick > 0 ? NumberText(v.AwPick) : std::string());
    if (v.AwPick > 0) {
        ComboBox11Change(s, ui);
    } else {
        s.AwPick = 0;  // the distance the contact strength needs
    }

    if (StepOutcome sizing = Button6Click(s, ui); !sizing.ok) return sizing;
    ui.setText("Edit34", NumberText(v.cooling == 1 ? kFinnedAreaFactor : 1.0));
    Edit34Exit(s, ui);
    ui.setText("CheckBox1", v.cooling == 2 ? "1" : "0");
    CheckBox1Click(s, ui);
    return Button5Click(s, ui);
}

}  // namespace tarnelo::calc
