// Materials catalogue and the fixed design tables of the calculation. Texts are compared code
// point for code point: four steel names start with the Latin "C", the tin bronzes have the
// digit zero in "Бр010".
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tarnelo::calc {

struct SteelHardness {
    std::string_view steel;
    int hardenedAndTempered;  // "гартування з видпусканням"
    int normalised;           // "нормализация"
};

inline constexpr std::string_view kHardenedAndTempered = "гартування з видпусканням";
inline constexpr std::string_view kNormalised = "нормализация";

// Worm hardness HRC by steel and heat treatment.
inline constexpr std::array<SteelHardness, 6> kSteels{{
    {"Cталь 45", 44, 45},
    {"Cталь 50", 46, 47},
    {"Cталь 40Г2", 48, 49},
    {"Сталь 40Х", 50, 51},
    {"Cталь 40ХН", 52, 53},
    {"Cталь 35ХГСА", 54, 55},
}};

inline constexpr std::string_view kCastCentrifugal = "відцентровий";
inline constexpr std::string_view kCastChill = "у кокіль";
inline constexpr std::string_view kCastSand = "у землю";

struct RimStrength {
    std::string_view grade;
    std::string_view casting;  // empty: any casting method
    int sigmaB;
    int sigmaT;
};

// Ultimate and yield strength of the rim, MPa, by grade and casting method.
inline constexpr std::array<RimStrength, 9> kRimStrengths{{
    {"СЧ15", "", 315, 0},
    {"СЧ18", "", 355, 0},
    {"Бр010Н1Ф1", "", 285, 165},
    {"БрА10Ж4Н4", kCastCentrifugal, 700, 460},
    {"БрА10Ж4Н4", kCastChill, 650, 430},
    {"БрА10Ж3Мц1", kCastChill, 550, 360},
    {"БрА10Ж3Мц1", kCastSand, 450, 300},
    {"Бр010Ф1", kCastChill, 275, 200},
    {"Бр010Ф1", kCastSand, 230, 140},
}};

// Rim grades offered by the load step for each sliding-speed band.
inline constexpr std::array<std::string_view, 2> kGradesLow{"СЧ15", "СЧ18"};
inline constexpr std::array<std::string_view, 2> kGradesMiddle{"БрА10Ж4Н4", "БрА10Ж3Мц1"};
inline constexpr std::array<std::string_view, 2> kGradesHigh{"Бр010Н1Ф1", "Бр010Ф1"};

inline constexpr std::string_view kTinBronze = "оловяна бронза";
inline constexpr std::string_view kTinFreeBronze = "безоловяна бронза";
inline constexpr std::string_view kNonReversing = "нереверсивна";
inline constexpr std::string_view kReversing = "реверсивна";

struct LoadMode {
    std::string_view item;      // ComboBox4 item
    std::string_view genitive;  // fcLabel33
    std::string_view name;      // LoadModeName, as the report writes it
    double kfe;
    double khe;
};

inline constexpr std::array<LoadMode, 5> kLoadModes{{
    {"легкий", "легкого", "легкий", 0.01, 0.05},
    {"середний нормальний", "середнього нормального", "середній нормальний", 0.04, 0.13},
    {"середний ривноймовирний", "середнього ривноймовирного", "середній рівноймовірний", 0.1, 0.2},
    {"важкий", "важкого", "важкий", 0.2, 0.41},
    {"постийний", "постийного", "постійний", 1, 1},
}};

struct RatioProposal {
    double upTo;  // U <= upTo (the first band has no lower bound)
    int z1;
    double z2;
    std::string_view efficiencyHint;
    std::string_view qHint;
};

inline constexpr std::array<RatioProposal, 10> kRatioProposals{{
    {8, 4, 32, "0,87...0,92", "...8"},
    {10, 4, 40, "0,87...0,92", "8-9,0-10"},
    {12.5, 4, 50, "0,87...0,92", "10-11,2-12,5"},
    {16, 2, 32, "0,75...0,82", "12,5-8"},
    {20, 2, 40, "0,75...0,82", "8-9,0-10"},
    {25, 2, 50, "0,75...0,82", "10-11,2-12,5"},
    {31.5, 1, 32, "0,70...0,75", "12,5-8"},
    {40, 1, 40, "0,70...0,75", "8-9,0-10"},
    {50, 1, 50, "0,70...0,75", "10-11,2-12,5"},
    {63, 1, 63, "0,70...0,75", "12,5-14,0-16"},
}};

// Standard series of the tab-2 lists, as their item texts.
inline constexpr std::array<std::string_view, 11> kCentreDistanceSeries{
    "40", "50", "63", "80", "100", "125", "160", "200", "250", "315", "400"};
inline constexpr std::array<std::string_view, 11> kModuleSeries{
    "2", "2,5", "3,15", "4", "5", "6,3", "8", "10", "12,5", "16", "20"};

struct BandValue {
    double upTo;  // the row covers values up to and including this bound
    double value;
};

// Efficiency decrement by the expected sliding speed (m/s); above the last bound: 0.023.
inline constexpr std::array<BandValue, 9> kEfficiencyDecrement{{
    {0.1, 0.157}, {0.5, 0.141}, {1, 0.137}, {1.5, 0.129}, {2, 0.112},
    {2.5, 0.108}, {3, 0.094}, {4, 0.074}, {7, 0.047},
}};
inline constexpr double kEfficiencyDecrementAbove = 0.023;

// Tooth form factor YF2 by the equivalent number of teeth: the first row whose bound exceeds
// Zv2. Beyond 150 the textbook table goes on 150 -> 1.27, 300 -> 1.24.
inline constexpr std::array<BandValue, 12> kToothFormFactor{{
    {28, 1.80}, {30, 1.76}, {32, 1.71}, {35, 1.64}, {37, 1.61}, {40, 1.55},
    {45, 1.48}, {50, 1.45}, {60, 1.40}, {80, 1.34}, {100, 1.30}, {150, 1.27},
}};
inline constexpr double kToothFormFactorAbove = 1.24;

// Cooling surface of the housing, m², by centre distance (mm, upper bound inclusive).
inline constexpr std::array<BandValue, 10> kHousingArea{{
    {80, 0.16}, {110, 0.24}, {125, 0.35}, {140, 0.42}, {160, 0.53},
    {180, 0.65}, {200, 0.78}, {225, 0.95}, {250, 1.14}, {280, 1.34},
}};
inline constexpr double kHousingAreaAbove = 1.4;

std::optional<int> LookUpHardness(std::string_view steel, std::string_view treatment);
const RimStrength* LookUpRimStrength(std::string_view grade, std::string_view casting);
const LoadMode* LookUpLoadMode(std::string_view item);

}  // namespace tarnelo::calc
