// The handlers and calculation steps of tabs 1 to 5, as plain functions over the design state.
// Each takes the state and the form it talks to; names are the form's control plus event. Each
// lives in the file named for what it computes: InputHandlers.cpp (the entry fields and lists
// of tabs 1, 2 and 4), ResetToDefaults.cpp, LoadStep.cpp (Button4Click), Materials.cpp,
// AllowableStresses.cpp and Sizing.cpp (Button6Click), Geometry.cpp (ComputeGeometry),
// Verification.cpp (Button5Click), TitleBlock.cpp (Button1Click).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DesignState.h"
#include "ResultLabels.h"
#include "UiPort.h"

namespace tarnelo::calc {

// How a calculation step ended. A step stopped by an arithmetic error keeps every value and
// label written before the failing formula and switches nothing on.
struct StepOutcome {
    bool ok = true;
    std::string error;  // the text shown in the error box when !ok
};

// Reads an entry field whole or not at all: a text that is no number, or a number outside the
// input's limits (InputLimits.h), is refused with a beep and a box naming the input, the text
// and what is accepted; the field shows the value kept and gets the focus back. No value then.
std::optional<double> ReadEntry(const DesignState& s, UiPort& ui, std::string_view field);

// Inputs back to their start values, results to "---", later commands off, tab 1 shown.
void ResetToDefaults(DesignState& s, UiPort& ui);

// Tab 1: load parameters.
void Edit1Exit(DesignState& s, UiPort& ui);    // P1
void Edit2Exit(DesignState& s, UiPort& ui);    // W1
void Edit3Exit(DesignState& s, UiPort& ui);    // U, then the Z1/Z2 proposal
void Edit4Change(DesignState& s, UiPort& ui);  // Lh
void Edit5Exit(DesignState& s, UiPort& ui);    // OverloadPercent
void Edit8Change(DesignState& s, UiPort& ui);  // Q
void Edit9Exit(DesignState& s, UiPort& ui);    // EfficiencyInput with its band check
void Edit15Exit(DesignState& s, UiPort& ui);   // Z2
void ComboBox3Change(DesignState& s, UiPort& ui);  // drive kind
void ComboBox4Change(DesignState& s, UiPort& ui);  // load mode
void ProposeTeeth(DesignState& s, UiPort& ui);     // the gear-ratio proposal alone
StepOutcome Button4Click(DesignState& s, UiPort& ui);  // the load step

// Tab 2: materials and sizing.
void ComboBox1Change(DesignState& s, UiPort& ui);  // worm steel
void ComboBox2Change(DesignState& s, UiPort& ui);  // heat treatment
void ComboBox5Change(DesignState& s, UiPort& ui);  // rim grade
void ComboBox6Change(DesignState& s, UiPort& ui);  // casting method
void Edit6Exit(DesignState& s, UiPort& ui);        // Cv
StepOutcome ComboBox8Change(DesignState& s, UiPort& ui);  // bronze kind
void Edit10Exit(DesignState& s, UiPort& ui);       // ModuleCoef
StepOutcome ComboBox9Change(DesignState& s, UiPort& ui);  // module picked by the user
void ComboBox11Change(DesignState& s, UiPort& ui); // centre distance picked by the user
void RadioButton1Click(DesignState& s, UiPort& ui);  // bending basis: a bronze wheel
void RadioButton2Click(DesignState& s, UiPort& ui);  // bending basis: the teeth
StepOutcome Button6Click(DesignState& s, UiPort& ui);  // sizing, geometry, efficiency, forces
// The second half of the sizing run alone: geometry, efficiency and forces from M, QAccepted,
// Z1, Z2 and X.
StepOutcome ComputeGeometry(DesignState& s, UiPort& ui);

// Tab 4: verification.
void Edit7Exit(DesignState& s, UiPort& ui);    // KLoad
void Edit12Exit(DesignState& s, UiPort& ui);   // HeatTransferCoef
void Edit13Change(DesignState& s, UiPort& ui); // AmbientTemp, any number
void Edit33Exit(DesignState& s, UiPort& ui);   // BaseHeatShare, 0 ... 0.3
void Edit34Exit(DesignState& s, UiPort& ui);   // FinAreaFactor
void CheckBox1Click(DesignState& s, UiPort& ui);  // Fan
StepOutcome Button5Click(DesignState& s, UiPort& ui);
// The verdict word of a verification check on the stored results ("забезпечується", "достатня").
std::string_view VerdictWord(const DesignState& s, Verdict verdict);

// Tab 5: stores the fifteen title-block entries and switches on the drawing command.
void Button1Click(DesignState& s, UiPort& ui);
// The storing alone, which the drawing command does first: what the tab shows is what is drawn.
void StoreTitleBlock(DesignState& s, UiPort& ui);

// Value picked from a standard series: the first item >= start; `overflow` tells that even the
// last item is smaller (the result is then the start value itself).
struct PickedValue {
    double value;
    bool overflow;
};
template <typename Series>
PickedValue PickStandardValue(const Series& items, double start);

// The message texts of the calculation, as the user sees them.
namespace text {
// The program's caption: the window's title, the report's title and file name.
inline constexpr std::string_view kProgramTitle = "Розрахунок черв'ячної передачі";
// A list's text that is no number, quoted as typed.
inline std::string NotANumber(std::string_view typed) {
    return "Помилка введення: «" + std::string(typed) + "» — потрібне число.";
}
inline constexpr std::string_view kNegative = "Параметр не може бути від'ємним.";
inline constexpr std::string_view kZero = "Нуль неприпустимий.";
inline constexpr std::string_view kKhlRange =
    "Помилка: коефіцієнт KHL поза діапазоном 0,67 < KHL < 1,15.";
inline constexpr std::string_view kKflRange =
    "Помилка: коефіцієнт KFL поза діапазоном 0,54 < KFL < 1.";
inline constexpr std::string_view kAwOverflow =
    "Міжосьова відстань перевищує найбільше значення стандартного ряду, "
    "тому прийнято найбільше значення ряду.";
inline constexpr std::string_view kModuleOverflow =
    "Модуль перевищує найбільше значення стандартного ряду.";
inline constexpr std::string_view kContactBand =
    "Значення поза діапазоном 0,85·[σ]H < σH < 1,03·[σ]H.";
inline constexpr std::string_view kZeroTeeth =
    "Число зубців колеса Z2 дорівнює нулю: модуль не можна обчислити. "
    "Введіть Z2 на вкладці \"Параметри навантаження\"";
}  // namespace text

}  // namespace tarnelo::calc

#include "Steps.inl"
