// Where each result of the calculation is shown.
//
// One row per field with its control and the decimals it is rounded to when stored, and the six
// verdict labels of the verification. Storing, showing and the reset's "---" are all derived
// from these rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DesignState.h"

namespace tarnelo::calc {

struct ResultLabel {
    std::string_view control;
    double DesignState::*number = nullptr;
    std::int32_t DesignState::*integer = nullptr;
    // Stored through RoundDecimals to this many decimals and shown as stored; 0: the step stores
    // the value itself and the label shows it as it is.
    int decimals = 0;
    bool dashedByReset = true;  // "&Спочатку" shows "---" in it
};

namespace result_labels_detail {
using S = DesignState;
constexpr ResultLabel Rounded(std::string_view control, double S::*field, int decimals = 3) {
    return {control, field, nullptr, decimals, true};
}
constexpr ResultLabel AsIs(std::string_view control, double S::*field, bool dashed = true) {
    return {control, field, nullptr, 0, dashed};
}
constexpr ResultLabel Whole(std::string_view control, std::int32_t S::*field, bool dashed = true) {
    return {control, nullptr, field, 0, dashed};
}
}  // namespace result_labels_detail

inline constexpr auto kResultLabels = [] {
    using namespace result_labels_detail;
    return std::array{
        // Tab 1: the load step
        Rounded("Label1", &S::P2), Rounded("Label2", &S::W2), Rounded("Label3", &S::T1),
        Rounded("Label4", &S::T2), Rounded("Label5", &S::T2max), Rounded("Label6", &S::VsEstimate),
        Rounded("Label7", &S::NFE2, 1), Rounded("Label8", &S::NHE2, 1), AsIs("Label64", &S::KFE),
        AsIs("Label65", &S::KHE),
        // Tab 2: strengths and allowable stresses
        Whole("Label12", &S::SigmaB), Whole("Label13", &S::SigmaT), Rounded("Label14", &S::SigmaH0),
        Rounded("Label15", &S::SigmaF0), Rounded("Label16", &S::SigmaHmaxAllow),
        Rounded("Label17", &S::SigmaFmaxAllow), Rounded("Label18", &S::KHL),
        Rounded("Label19", &S::SigmaHAllow),
        AsIs("Label20", &S::KFL),  // rounded and held to its range by the sizing
        Rounded("Label21", &S::SigmaFAllow),
        // Tab 2: sizing
        Rounded("Label39", &S::UActual), Rounded("Label40", &S::Z2), Rounded("Label41", &S::MCalc),
        Rounded("Label42", &S::QMin), Rounded("Label43", &S::AwMin), Rounded("Label44", &S::X),
        AsIs("Label45", &S::QAccepted),
        // Tab 3: geometry, efficiency and forces
        Rounded("Label22", &S::Hf), Rounded("Label23", &S::H), Rounded("Label24", &S::S),
        Rounded("Label25", &S::TanGamma), Rounded("Label26", &S::Gamma), Rounded("Label27", &S::Vs),
        Rounded("Label29", &S::D1), Rounded("Label30", &S::D2), Rounded("Label31", &S::Da1),
        Rounded("Label32", &S::Da2), Rounded("Label33", &S::Df1), Rounded("Label34", &S::Df2),
        Rounded("Label35", &S::Aw, 1), Rounded("Label36", &S::B1), Rounded("Label37", &S::Ha),
        Rounded("Label38", &S::B2), Rounded("Label46", &S::Zv2), Rounded("Label47", &S::Efficiency),
        Rounded("Label48", &S::Ft2), Rounded("Label49", &S::Ft1),
        Rounded("Label50", &S::Fr),  // kept unrounded, shown rounded
        Rounded("Label52", &S::V2),
        // Tab 4: verification
        Rounded("Label53", &S::SigmaH), Rounded("Label54", &S::SigmaHmax),
        Rounded("Label55", &S::SigmaF), Rounded("Label56", &S::SigmaFmax),
        Rounded("Label57", &S::FWorm), Rounded("Label58", &S::I0),
        Rounded("Label59", &S::SupportSpan), Rounded("Label60", &S::Deflection),
        Rounded("Label62", &S::DeflectionAllow), Rounded("Label63", &S::OilTemp),

        // Shown values the reset leaves as they are
        Whole("Label9", &S::Z1, false), AsIs("Label10", &S::ESteel, false),
        Whole("Label11", &S::WormHardness, false), AsIs("fcLabel81", &S::OverloadPercent, false),
        AsIs("ComboBox9", &S::M, false), AsIs("ComboBox11", &S::AwStd, false),
    };
}();

namespace result_labels_detail {
constexpr bool ListedOnce() {
    for (std::size_t i = 0; i < kResultLabels.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const ResultLabel& a = kResultLabels[i];
            const ResultLabel& b = kResultLabels[j];
            if (a.control == b.control) return false;
            if (a.number && a.number == b.number) return false;
            if (a.integer && a.integer == b.integer) return false;
        }
    }
    return true;
}
static_assert(ListedOnce(), "a label or a field is listed twice");
}  // namespace result_labels_detail

// The row of a field, found when compiling.
constexpr const ResultLabel& ResultLabelOf(double DesignState::*field) {
    for (const ResultLabel& row : kResultLabels) {
        if (row.number == field) return row;
    }
    throw "the field has no result label";
}
constexpr const ResultLabel& ResultLabelOf(std::int32_t DesignState::*field) {
    for (const ResultLabel& row : kResultLabels) {
        if (row.integer == field) return row;
    }
    throw "the field has no result label";
}

// The value labels the verification writes on tab 4; a module picked after it shows "---" in
// them again until the verification runs anew.
inline constexpr std::array<std::string_view, 10> kVerificationLabels{
    "Label53", "Label54", "Label55", "Label56", "Label57",
    "Label58", "Label59", "Label60", "Label62", "Label63"};

// Under the heat balance's verdict: what would make a failed balance pass.
inline constexpr std::string_view kHeatRemedyLabel = "Label69";

// The verdicts of the verification, each a sentence in its own label: the prefix, then the verdict.
enum class Verdict { ContactFatigue, ContactPeak, BendingFatigue, BendingPeak, Stiffness, Heat };

struct VerdictLabel {
    std::string_view control;
    std::string_view prefix;
    std::string_view holds;
    std::string_view fails;
};

inline constexpr std::string_view kSecured = "забезпечується";
inline constexpr std::string_view kNotSecured = "не забезпечується";
// Conclusion 1 below the band: the stress is far under the allowable one, the gear is oversized.
inline constexpr std::string_view kSecuredUnderloaded = "забезпечується, передача недовантажена";

inline constexpr std::array<VerdictLabel, 6> kVerdictLabels{{
    {"fcLabel138", "Стійкість зубців проти заїдання і втомного викришування ", kSecured, kNotSecured},
    {"fcLabel142", "Контактна міцність зубців ", kSecured, kNotSecured},
    {"fcLabel147", "Втомна міцність зубців при згині ", kSecured, kNotSecured},
    {"fcLabel149", "Міцність ", kSecured, kNotSecured},
    {"fcLabel167", "Жорсткість червяка ", "достатня", "не достатня"},
    {"fcLabel173", "Температурна умова роботи ", "виконується", "не виконується"},
}};

constexpr const VerdictLabel& VerdictLabelOf(Verdict verdict) {
    return kVerdictLabels[static_cast<std::size_t>(verdict)];
}

}  // namespace tarnelo::calc
