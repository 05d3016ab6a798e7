// The variant search over the load data of tab 1.
#include "VariantSearch.h"

#include <algorithm>
#include <cmath>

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
std::string_view BronzeKindOf(const Variant& v) {
    // A tin bronze wears: its allowable contact stress takes the life factor. A tin-free bronze
    // and cast iron seize, and the seizure limit has none.
    return kRimGrades[v.grade].material == RimMaterial::TinBronze ? kTinBronze : kTinFreeBronze;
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
        if (a.Aw != b.Aw) return a.Aw < b.Aw;
        if (a.RimMass != b.RimMass) return a.RimMass < b.RimMass;
        return a.order < b.order;
    });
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
        if (options_.allGrades || grade.band == band) {
            rims += static_cast<std::size_t>(std::max(RimCastingsOf(grade.grade, base_.VsEstimate).count, 1));
        }
    }
    grid.reserve(rims * kSteels.size() * kHeatTreatments.size() * kWormThreadCounts.size() *
                 qValues_.size() * moduleCoefs_.size() * 2);
    for (std::size_t g = 0; g < kRimGrades.size(); ++g) {
        const RimGrade& grade = kRimGrades[g];
        if (!options_.allGrades && grade.band != band) continue;
        const RimCastings castings = RimCastingsOf(grade.grade, base_.VsEstimate);
        std::vector<std::string_view> methods(castings.items.begin(),
                                              castings.items.begin() + castings.count);
        if (methods.empty()) methods.push_back(castings.shown);
        for (std::string_view casting : methods) {
            for (std::size_t steel = 0; steel < kSteels.size(); ++steel) {
                for (std::size_t treatment = 0; treatment < kHeatTreatments.size(); ++treatment) {
                    for (int z1 : kWormThreadCounts) {
                        for (double q : qValues_) {
                            for (double coef : moduleCoefs_) {
                                for (std::uint8_t bending = 0; bending < 2; ++bending) {
                                    Variant& v = grid.emplace_back();
                                    v.grade = static_cast<std::uint8_t>(g);
                                    v.casting = CastingIndex(casting);
                                    v.steel = static_cast<std::uint8_t>(steel);
                                    v.treatment = static_cast<std::uint8_t>(treatment);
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
    }
    return grid;
}

std::size_t VariantSearch::gridSize() const { return Grid().size(); }

StepOutcome VariantSearch::Evaluate(Variant& v, DesignState& work, QuietForm& form) const {
    work = base_;  // the strings keep their buffers: no allocation after the first candidate
    form.ClearRecords();
    // The choices of tab 1 and tab 2, stored as their handlers store them.
    work.Z1 = v.Z1;
    work.Z2 = v.Z2;
    work.Q = v.Q;
    work.WormMaterial = SteelOf(v);
    work.HeatTreatment = TreatmentOf(v);
    if (const auto hrc = LookUpHardness(work.WormMaterial, work.HeatTreatment)) work.HardnessHRC = *hrc;
    work.WheelMaterial = GradeOf(v);
    work.CastingMethod = CastingOf(v);
    work.RimCasting = work.CastingMethod;
    work.BronzeKind = BronzeKindOf(v);
    work.BendingBasis = BendingBasisOf(v);
    work.ModuleCoef = v.ModuleCoef;

    StepOutcome outcome;
    if (auto unsuitable = UnsuitableRimGrade(work)) {
        // The sizing's first check refuses the grade: the step would stop there with this text.
        outcome = {false, std::move(*unsuitable)};
    } else {
        outcome = Button6Click(work, form);
        if (outcome.ok) outcome = Button5Click(work, form);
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
        return outcome;
    }
    v.SigmaHRatio = Ratio(work.SigmaH, work.SigmaHAllow);
    v.SigmaFRatio = Ratio(work.SigmaF, work.SigmaFAllow);
    v.OilTemp = work.OilTemp;
    v.DaM2 = work.DaM2;
    const double density = DensityOf(kRimGrades[v.grade].material);
    v.RimMass = RoundDecimals(RimVolume(work) * 1e-9 * density, 3);
    for (std::size_t i = 0; i < form.verdictFailed.size(); ++i) {
        if (form.verdictFailed[i]) v.failures |= 1U << i;
    }
    for (const DesignCheck& check : work.Checks) {
        if (!check.ok) v.failures |= 1U << (kFailureOfCheck + static_cast<int>(check.kind));
    }
    if (form.centreDistanceAboveSeries) v.failures |= 1U << kFailureCentreDistance;
    if (form.moduleAboveSeries) v.failures |= 1U << kFailureModule;
    return outcome;
}

VariantTable VariantSearch::Run(const VariantProgress& progress) const {
    VariantTable table;
    table.allGrades = options_.allGrades;
    table.loadError = loadError_;
    table.rows = Grid();
    table.gridSize = table.rows.size();
    DesignState work = base_;
    QuietForm form = form_;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (progress && i % kProgressEvery == 0 && !progress(i, table.gridSize)) {
            table.cancelled = true;
            table.rows.resize(i);
            break;
        }
        Variant& v = table.rows[i];
        if (const StepOutcome outcome = Evaluate(v, work, form); !outcome.ok) {
            auto it = std::find(table.errors.begin(), table.errors.end(), outcome.error);
            if (it == table.errors.end()) it = table.errors.insert(it, outcome.error);
            v.error = static_cast<std::uint16_t>(it - table.errors.begin() + 1);
        }
    }
    if (progress && !table.cancelled) progress(table.gridSize, table.gridSize);
    SortByDefault(table.rows);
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

void SetWormThreads(DesignState& s, UiPort& ui, int z1) {
    s.Z1 = z1;
    Show<&DesignState::Z1>(s, ui);
}

StepOutcome TakeVariant(DesignState& s, UiPort& ui, const Variant& v,
                        const std::function<void(std::string_view radio)>& select) {
    SetWormThreads(s, ui, v.Z1);
    ui.setText("Edit15", NumberText(v.Z2));
    Edit15Exit(s, ui);
    ui.setText("Edit8", NumberText(v.Q));
    Edit8Change(s, ui);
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

    if (StepOutcome sizing = Button6Click(s, ui); !sizing.ok) return sizing;
    return Button5Click(s, ui);
}

}  // namespace tarnelo::calc
