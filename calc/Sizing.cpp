// The sizing run of tab 2 (Button6Click): centre distance, module, teeth, shift.
//
// After the allowable stresses: the centre distance from the contact strength and the module,
// both taken from the standard series, the whole wheel teeth, the worm diameter coefficient, the
// allowable bending stress with its life factor KFL and the tool shift; then the geometry.
//
// Source: Dunaev & Lelikov, "Конструирование узлов и деталей машин": aw >= 61 (T2 10^3 /
// [sH]^2)^(1/3), m = (1.5 ... 1.7) aw / z2, x = aw / m - (z2 + q) / 2; series of GOST 2144.
#include "StepSupport.h"

namespace tarnelo::calc {
namespace {

// The numbers of a standard series' item texts, read once.
template <typename Series>
std::array<double, std::tuple_size_v<Series>> SeriesNumbers(const Series& items) {
    std::array<double, std::tuple_size_v<Series>> numbers{};
    for (std::size_t i = 0; i < items.size(); ++i) numbers[i] = ParseNumber(items[i]).value_or(0);
    return numbers;
}

const auto kCentreDistances = SeriesNumbers(kCentreDistanceSeries);
const auto kModules = SeriesNumbers(kModuleSeries);

}  // namespace

bool Sizing(DesignState& s, UiPort& ui) {
    using S = DesignState;
    const Num allow = s.SigmaHAllow;
    Store<&S::AwMin>(s, ui, kCentreDistanceFactor * Power(1000 * Num(s.T2) / (allow * allow), 1.0 / 3.0));

    const PickedValue aw = PickStandardValue(kCentreDistances, s.AwMin);
    if (aw.overflow) {
        Warn(ui, text::kAwOverflow, false);
        s.AwStd = kCentreDistances.back();
    } else {
        s.AwStd = aw.value;
    }
    // A larger standard distance the user picked stands: a gearbox that must shed more heat.
    if (s.AwPick > s.AwStd) s.AwStd = s.AwPick;
    Show<&S::AwStd>(s, ui);

    if (s.Z2 == 0) throw CalcError(std::string(text::kZeroTeeth));
    // A wheel has whole teeth that agree with Z1 U: the number entered, or else the nearest
    // whole number to Z1 U (a half going up). The module is computed with the same teeth.
    if (!TeethAgree(s.Z2, s.Z1, s.U)) s.Z2 = std::round((Num(s.Z1) * s.U).v);
    s.Z2ForModule = s.Z2;
    Store<&S::MCalc>(s, ui, Num(s.ModuleCoef) * s.AwStd / s.Z2);

    const PickedValue m = PickStandardValue(kModules, s.MCalc);
    if (m.overflow) Warn(ui, text::kModuleOverflow, false);
    s.M = m.value;  // above the series the computed module itself stands
    Show<&S::M>(s, ui);

    Store<&S::Z2>(s, ui, s.Z2);
    Store<&S::QMin>(s, ui, kMinWormCoefPerTooth * Num(s.Z2));
    s.QAccepted = s.Q;
    Show<&S::QAccepted>(s, ui);
    Store<&S::UActual>(s, ui, Num(s.Z2) / s.Z1);

    if (s.BendingBasis != kBendingOfTeeth) {
        for (auto control : kBendingLifeFactorRow) ui.setVisible(control, true);
        s.KFL = HeldLifeFactor(ui, BendingLifeFactor(s.NFE2), kBendingLifeFactorRange, text::kKflRange,
                               "KFL")
                    .value;
        Show<&S::KFL>(s, ui);
        Store<&S::SigmaFAllow>(s, ui, Num(s.SigmaF0) * s.KFL);
    } else {
        for (auto control : kBendingLifeFactorRow) ui.setVisible(control, false);
        Store<&S::SigmaFAllow>(s, ui, s.SigmaF0);
    }

    return ToolShift(s, ui);
}

namespace {

// The tool shift of a module, rounded as X is stored.
double ShiftOf(const DesignState& s, double m) {
    const Num x = Num(s.AwStd) / m - (Num(s.Z2) + s.QAccepted) / 2;
    return RoundDecimals(x.v, ResultLabelOf(&DesignState::X).decimals);
}

bool ShiftInRange(double x) { return x >= kToolShiftRange.low && x <= kToolShiftRange.high; }

// Why a gear with this module cannot be cut, and the standard q values (GOST 19672) that would
// keep the shift in range for the centre distance and module; when none does, what to change.
std::string ShiftOutOfRangeText(const DesignState& s, double m, double x) {
    std::string fitting;
    for (double q : kWormDiameterCoefSeries) {
        DesignState trial;
        trial.AwStd = s.AwStd, trial.Z2 = s.Z2, trial.QAccepted = q;
        if (ShiftInRange(ShiftOf(trial, m))) fitting += (fitting.empty() ? "" : "; ") + NumberText(q);
    }
    std::string text = "Коефіцієнт зміщення x = " + NumberText(x) + " поза межами −1 ≤ x ≤ 1 (aw = " +
                       NumberText(s.AwStd) + " мм, m = " + NumberText(m) + " мм, z2 = " + NumberText(s.Z2) +
                       ", q = " + NumberText(s.QAccepted) +
                       "): колесо не можна нарізати стандартним інструментом. ";
    if (fitting.empty()) return text + "Жодне стандартне q не дає x у межах: змініть u, z1 або aw.";
    return text + "x у межах дають стандартні q: " + fitting + ".";
}

}  // namespace

// The tool shift that brings the module and teeth to the accepted centre distance; false when it
// lies out of its range, where no wheel can be cut (StopForToolShift says so).
bool ToolShift(DesignState& s, UiPort& ui) {
    using S = DesignState;
    Store<&S::X>(s, ui, Num(s.AwStd) / s.M - (Num(s.Z2) + s.QAccepted) / 2);
    return ShiftInRange(s.X);
}

namespace {

constexpr std::string_view kShiftOutOfRangeInSearch =
    "Коефіцієнт зміщення поза межами −1 ≤ x ≤ 1: колесо не можна нарізати стандартним інструментом.";

// The run stops at the sizing with the q values that would do, and sends the user to q on the
// first tab. A search is told only the fact (its row shows x, and the other rows are the other
// q values): the same sentence for every such candidate, without a throw or a q list each.
StepOutcome StopForToolShift(const DesignState& s, UiPort& ui) {
    if (ui.quiet()) return {false, std::string(kShiftOutOfRangeInSearch)};
    ui.showTab(0);
    ui.focus("Edit8");
    std::string text = ShiftOutOfRangeText(s, s.M, s.X);
    ErrorBox(ui, text, false);
    return {false, std::move(text)};
}

}  // namespace

// A module picked after a sizing run becomes the gear's module: the tool shift and the geometry
// follow it (the verification, the drawing and the report read M, so a geometry of the old
// module under the new one would be drawn as m 6,3 with d2 250). What the verification
// concluded about the old geometry no longer holds: its results and the commands it switched
// on go off until it runs again. Before any sizing run a pick only stores the module.
// Only a module of the standard series is taken: any other number (a negative one, one far
// beyond the series) would give a gear that cannot exist; the box shows the module kept.
StepOutcome ComboBox9Change(DesignState& s, UiPort& ui) {
    const std::string kept = s.M > 0 ? NumberText(s.M) : std::string();
    double picked = 0;
    if (!ReadListNumber(ui, "ComboBox9", picked)) {
        ui.setText("ComboBox9", kept);
        return {};
    }
    bool standard = false;
    std::string accepted;
    for (std::string_view item : kModuleSeries) {
        if (ParseNumber(item) == picked) standard = true;
        accepted += (accepted.empty() ? "" : "; ") + std::string(item);
    }
    if (!standard) {
        Warn(ui,
             "Модуль «" + ui.text("ComboBox9") + "» не стандартний: виберіть один із " + accepted +
                 (kept.empty() ? "." : ". Залишено модуль " + kept + "."),
             true);
        ui.setText("ComboBox9", kept);
        ui.focus("ComboBox9");
        return {};
    }
    if (!s.Sized) {
        s.M = picked;
        return {};
    }
    // A module that leaves the shift out of range gives a gear that cannot be cut: refused, the
    // module kept.
    if (const double x = ShiftOf(s, picked); !ShiftInRange(x)) {
        Warn(ui, ShiftOutOfRangeText(s, picked, x) + " Залишено модуль " + kept + ".", true);
        ui.setText("ComboBox9", kept);
        ui.focus("ComboBox9");
        return {};
    }
    s.M = picked;
    for (auto label : kVerificationLabels) ui.setText(label, "---");
    for (const VerdictLabel& verdict : kVerdictLabels) ui.setText(verdict.control, "---");
    for (auto command : {"Button1", "N8", "N4", "Button2", "Button7", "N9"}) ui.setEnabled(command, false);
    return RunStep(ui, [&] {
        ToolShift(s, ui);  // in range: checked above
        Geometry(s, ui);
    });
}

StepOutcome Button6Click(DesignState& s, UiPort& ui) {
    bool cut = true;
    StepOutcome outcome = RunStep(ui, [&] {
        AllowableStresses(s, ui);
        cut = Sizing(s, ui);
        if (cut) Geometry(s, ui);
    });
    if (outcome.ok && !cut) return StopForToolShift(s, ui);
    return outcome;
}

}  // namespace tarnelo::calc
