// What every calculation step uses.
//
// Storing and showing a result by its label row, the message boxes, running a step that an
// arithmetic error may stop, reading checked entries, the life factors; and the parts of the
// sizing run, each in the file named after it.
#pragma once

#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "CheckedMath.h"
#include "DesignChecks.h"
#include "DesignTables.h"
#include "FormDefaults.h"
#include "InputLimits.h"
#include "NumberForms.h"
#include "ResultLabels.h"
#include "Steps.h"

namespace tarnelo::calc {

inline constexpr double kPi = std::numbers::pi;

// Rounds, stores and shows one result: later formulas use the stored, rounded value.
template <double DesignState::*Field>
void Store(DesignState& s, UiPort& ui, Num value) {
    // Looked up once per field (clang 14 cannot evaluate a pointer-to-member template argument
    // in a constant expression).
    static const ResultLabel& row = ResultLabelOf(Field);
    if (ui.quiet()) {
        s.*Field = RoundDecimals(value.v, row.decimals);  // the same value, without its text
        return;
    }
    ShownNumber rounded = RoundDecimalsShown(value.v, row.decimals);
    s.*Field = rounded.value;
    ui.setText(row.control, rounded.text);
}

// A value rounded to n decimals, never above the value: a bound that must hold after rounding.
inline ShownNumber RoundedDown(double value, int n) {
    double rounded = RoundDecimals(value, n);
    if (rounded > value) rounded = RoundDecimals(rounded - std::pow(10.0, -n), n);
    return {rounded, NumberText(rounded)};
}

// Stores and shows a result already rounded, with its text.
template <double DesignState::*Field>
void StoreShown(DesignState& s, UiPort& ui, const ShownNumber& rounded) {
    // Looked up once per field (clang 14 cannot evaluate a pointer-to-member template argument
    // in a constant expression).
    static const ResultLabel& row = ResultLabelOf(Field);
    s.*Field = rounded.value;
    if (ui.quiet()) return;
    ui.setText(row.control, rounded.text);
}

// Shows a field as it is stored.
template <auto Field>
void Show(const DesignState& s, UiPort& ui) {
    if (ui.quiet()) return;
    // Looked up once per field (clang 14 cannot evaluate a pointer-to-member template argument
    // in a constant expression).
    static const ResultLabel& row = ResultLabelOf(Field);
    if constexpr (std::is_same_v<decltype(Field), std::int32_t DesignState::*>) {
        ui.setText(row.control, std::to_string(s.*Field));
    } else {
        ui.setText(row.control, NumberText(s.*Field));
    }
}

// Shows a field that is kept unrounded as its label shows it, rounded.
template <double DesignState::*Field>
void ShowRounded(const DesignState& s, UiPort& ui) {
    if (ui.quiet()) return;
    // Looked up once per field (clang 14 cannot evaluate a pointer-to-member template argument
    // in a constant expression).
    static const ResultLabel& row = ResultLabelOf(Field);
    ui.setText(row.control, NumberText(RoundDecimals(s.*Field, row.decimals)));
}

// The worm's hardness with its unit: "217 HB", "45 HRC".
inline void ShowWormHardness(const DesignState& s, UiPort& ui) {
    if (ui.quiet()) return;
    static const ResultLabel& row = ResultLabelOf(&DesignState::WormHardness);
    ui.setText(row.control, std::to_string(s.WormHardness) + " " + s.WormHardnessUnit);
}

// The rim's yield strength; a grey cast iron has none: "—", not 0.
inline void ShowYieldStrength(const DesignState& s, UiPort& ui) {
    if (MaterialOf(s) != RimMaterial::GreyCastIron) return Show<&DesignState::SigmaT>(s, ui);
    if (ui.quiet()) return;
    static const ResultLabel& row = ResultLabelOf(&DesignState::SigmaT);
    ui.setText(row.control, kNoYieldStrength);
}

inline void Warn(UiPort& ui, std::string_view text, bool beep) {
    ui.showMessage({std::string(text), MessageKind::Message, beep});
}

inline void ErrorBox(UiPort& ui, std::string text, bool beep) {
    ui.showMessage({std::move(text), MessageKind::Error, beep});
}

// The expected sliding speed as the grade messages quote it: "Vs ≈ 4,424 м/с".
inline std::string SlidingSpeedText(double vs) { return "Vs ≈ " + NumberText(vs) + " м/с"; }

// Runs a step; an arithmetic error stops it at the failing formula and is shown in an error box.
template <typename Body>
StepOutcome RunStep(UiPort& ui, Body&& body) {
    try {
        body();
        return {};
    } catch (const CalcError& e) {
        ErrorBox(ui, e.what(), false);
        return {false, e.what()};
    }
}

// Makes the design checks of the state as it is now and shows them.
inline void MakeChecks(DesignState& s, UiPort& ui) {
    EvaluateChecks(s);
    ui.showChecks(s.Checks);
}

// Reads an entry field by its limits (InputLimits.h) into its field of the state; a text that is
// no number or a value outside the limits is refused with a box naming the input, the text and
// what is accepted, the field shows the value kept again and keeps the focus (false).
bool ReadInto(DesignState& s, UiPort& ui, std::string_view field);  // InputHandlers.cpp
// ReadInto, then the advisory range of the method: outside it a warning, the value stays.
bool ReadInRange(DesignState& s, UiPort& ui, std::string_view field, Range range);
// The refusal box of an entry field, the value kept shown again, the focus back.
void RefuseEntry(const DesignState& s, UiPort& ui, const InputLimit& limit, std::string_view typed,
                 std::string_view why);

// Stores which radio button of the bending basis is selected.
void ReadBendingBasis(DesignState& s, UiPort& ui);  // InputHandlers.cpp

// Reads the number of a standard-series list's text into `target`; a text that is no number
// gives the conversion message and leaves `target` as it was (false).
bool ReadListNumber(UiPort& ui, std::string_view list, double& target);  // InputHandlers.cpp

// Contact life factor of the rim, KHL = (10^7 / NHE2)^(1/8), unrounded.
inline Num ContactLifeFactor(double nhe2) {
    return Power(BaseCycles(kContactLifeLaw) / Num(nhe2), 1.0 / kContactLifeLaw.root);
}

// Bending life factor of the rim, KFL = (10^6 / NFE2)^(1/9), unrounded.
inline Num BendingLifeFactor(double nfe2) {
    return Power(BaseCycles(kBendingLifeLaw) / Num(nfe2), 1.0 / kBendingLifeLaw.root);
}

// A life factor rounded to three decimals and held to its range, as the textbooks limit it:
// outside, the nearer bound is taken, with a beep and an error box that names the range and the
// value taken ("… Прийнято KHL = 0,67.").
inline ShownNumber HeldLifeFactor(UiPort& ui, Num factor, Range range, std::string_view rangeError,
                                  std::string_view symbol) {
    ShownNumber held = RoundDecimalsShown(factor.v, 3);
    if (held.value > range.high || held.value < range.low) {
        held.value = held.value > range.high ? range.high : range.low;
        held.text = NumberText(held.value);
        ErrorBox(ui, std::string(rangeError) + " Прийнято " + std::string(symbol) + " = " + held.text + ".",
                 true);
    }
    return held;
}

// Why the sizing refuses the rim grade of the state: the formulas of a speed band hold for its
// own two grades only. Nothing when the grade is one of them.
std::optional<std::string> UnsuitableRimGrade(const DesignState& s);  // AllowableStresses.cpp

// The parts of the sizing run (Button6Click). Each throws CalcError at a failing formula.
void AllowableStresses(DesignState& s, UiPort& ui);  // AllowableStresses.cpp
bool Sizing(DesignState& s, UiPort& ui);             // Sizing.cpp: false when x is out of range
bool ToolShift(DesignState& s, UiPort& ui);          // Sizing.cpp: X of AwStd, M, Z2, QAccepted; false out of range
void Geometry(DesignState& s, UiPort& ui);           // Geometry.cpp
// The allowable contact stress again at the actual sliding speed, after the geometry: the
// formulas of the rim's material, for a tin bronze Cv by the actual speed.
void AllowableContactAtActualSpeed(DesignState& s, UiPort& ui);  // AllowableStresses.cpp

}  // namespace tarnelo::calc
