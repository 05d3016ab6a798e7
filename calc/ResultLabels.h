// Where each result of the calculation is shown.
//
// One row per field with its control, the decimals its quantity row rounds it to when stored,
// and the six verdict labels of the verification. Storing, showing and the reset's "---" are
// all derived from these rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DesignState.h"
#include "Quantities.h"

namespace tarnelo::calc {

struct ResultLabel {
    std::string_view control;
    double DesignState::*number = nullptr;
    std::int32_t DesignState::*integer = nullptr;
    int decimals = 0;  // the quantity's

    bool dashedByReset = true;  // "&Спочатку" shows "---" in it
};

namespace result_labels_detail {
using S = DesignState;
// A value label of a field: rounded as its quantity row says.
constexpr ResultLabel Shown(std::string_view control, double S::*field, bool dashed = true) {
    return {control, field, nullptr, QuantityOf(field).decimals, dashed};
}
constexpr ResultLabel Whole(std::string_view control, std::int32_t S::*field, bool dashed = true) {
    return {control, nullptr, field, 0, dashed};
}
}  // namespace result_labels_detail

inline constexpr auto kResultLabels = [] {
    using namespace result_labels_detail;
    return std::array{
        // Tab 1: the load step
        Shown("Label1", &S::P2), Shown("Label2", &S::W2), Shown("Label3", &S::T1),
        Shown("Label4", &S::T2), Shown("Label5", &S::T2max), Shown("Label6", &S::VsEstimate),
        Shown("Label7", &S::NFE2), Shown("Label8", &S::NHE2), Shown("Label64", &S::KFE),
        Shown("Label65", &S::KHE),
        // Tab 2: strengths and allowable stresses
        Whole("Label12", &S::SigmaB), Whole("Label13", &S::SigmaT), Shown("Label14", &S::SigmaH0),
        Shown("Label15", &S::SigmaF0), Shown("Label16", &S::SigmaHmaxAllow),
        Shown("Label17", &S::SigmaFmaxAllow), Shown("Label18", &S::KHL),
        Shown("Label19", &S::SigmaHAllow), Shown("Label20", &S::KFL),
        Shown("Label21", &S::SigmaFAllow),
        // Tab 2: sizing
        Shown("Label39", &S::UActual), Shown("Label40", &S::Z2), Shown("Label41", &S::MCalc),
        Shown("Label42", &S::QMin), Shown("Label43", &S::AwMin), Shown("Label44", &S::X),
        Shown("Label45", &S::QAccepted),
        // Tab 3: geometry, efficiency and forces
        Shown("Label22", &S::Hf), Shown("Label23", &S::H), Shown("Label24", &S::S),
        Shown("Label25", &S::TanGamma), Shown("Label26", &S::Gamma), Shown("Label27", &S::Vs),
        Shown("Label29", &S::D1), Shown("Label30", &S::D2), Shown("Label31", &S::Da1),
        Shown("Label32", &S::Da2), Shown("Label33", &S::Df1), Shown("Label34", &S::Df2),
        Shown("Label35", &S::Aw), Shown("Label36", &S::B1), Shown("Label37", &S::Ha),
        Shown("Label38", &S::B2), Shown("Label46", &S::Zv2), Shown("Label47", &S::Efficiency),
        Shown("Label48", &S::Ft2), Shown("Label49", &S::Ft1), Shown("Label50", &S::Fr),
        Shown("Label52", &S::V2),
        // Tab 4: verification
        Shown("Label53", &S::SigmaH), Shown("Label54", &S::SigmaHmax),
        Shown("Label55", &S::SigmaF), Shown("Label56", &S::SigmaFmax),
        Shown("Label57", &S::FWorm), Shown("Label58", &S::I0),
        Shown("Label59", &S::SupportSpan), Shown("Label60", &S::Deflection),
        Shown("Label62", &S::DeflectionAllow), Shown("Label63", &S::OilTemp),
        // Shown values the reset leaves as they are
        Whole("Label9", &S::Z1, false), Shown("Label10", &S::ESteel, false),
        Whole("Label11", &S::WormHardness, false), Shown("fcLabel81", &S::OverloadPercent, false),
        Shown("ComboBox9", &S::M, false), Shown("ComboBox11", &S::AwStd, false),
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
    {"fcLabel142", "Контактна міцність зубців при перевантаженні ", kSecured, kNotSecured},
    {"fcLabel147", "Втомна міцність зубців при згині ", kSecured, kNotSecured},
    {"fcLabel149", "Міцність зубців на згин при перевантаженні ", kSecured, kNotSecured},
    {"fcLabel167", "Жорсткість черв'яка ", "достатня", "недостатня"},
    {"fcLabel173", "Температурна умова роботи ", "виконується", "не виконується"},
}};

constexpr const VerdictLabel& VerdictLabelOf(Verdict verdict) {
    return kVerdictLabels[static_cast<std::size_t>(verdict)];
}

}  // namespace tarnelo::calc
