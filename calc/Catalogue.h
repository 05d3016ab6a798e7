// Materials catalogue of the worm pair, one table row per row of the textbooks' tables.
//
// Steels, rim grades with their castings and strengths, bronze kinds, drive kinds and load modes.
// Texts are compared code point for code point: four steel names start with the Latin "C", the
// tin bronzes have the digit zero in "Бр010".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarnelo::calc {

// ---- Worm steels --------------------------------------------------------------------------

inline constexpr std::string_view kHardenedAndTempered = "гартування з видпусканням";
inline constexpr std::string_view kNormalised = "нормализация";
inline constexpr std::array<std::string_view, 2> kHeatTreatments{kHardenedAndTempered, kNormalised};

inline constexpr std::string_view kBrinell = "HB";
inline constexpr std::string_view kRockwellC = "HRC";

struct Hardness {
    int value;
    std::string_view unit;  // kBrinell or kRockwellC
};

struct SteelHardness {
    std::string_view steel;
    Hardness hardenedAndTempered;  // kHardenedAndTempered: the threads hardened and tempered
    Hardness normalised;           // kNormalised
};

// Worm hardness by steel and heat treatment, with its unit. Hardened and tempered threads: the
// lower bound of the books' range, what such a worm is sure to have (40ХН 48 ... 53 HRC, the
// other steels 45 ... 50 HRC; Дунаев, Леликов; Чернавский и др.). A normalised steel is soft,
// in HB: the hardness of the steel as delivered softened (ГОСТ 1050 for the carbon steels,
// ГОСТ 4543 for the alloy ones); steel 45 normalised is 179 ... 207 HB (Шейнблит).
inline constexpr std::array<SteelHardness, 6> kSteels{{
    {"Cталь 45", {45, kRockwellC}, {207, kBrinell}},
    {"Cталь 50", {45, kRockwellC}, {217, kBrinell}},
    {"Cталь 40Г2", {45, kRockwellC}, {217, kBrinell}},
    {"Сталь 40Х", {45, kRockwellC}, {217, kBrinell}},
    {"Cталь 40ХН", {48, kRockwellC}, {207, kBrinell}},
    {"Cталь 35ХГСА", {45, kRockwellC}, {229, kBrinell}},
}};

constexpr std::optional<Hardness> LookUpHardness(std::string_view steel, std::string_view treatment) {
    for (const auto& row : kSteels) {
        if (row.steel != steel) continue;
        if (treatment == kHardenedAndTempered) return row.hardenedAndTempered;
        if (treatment == kNormalised) return row.normalised;
    }
    return std::nullopt;
}

// ---- Sliding-speed bands ------------------------------------------------------------------

// The expected sliding speed Vs (m/s) chooses the rim material and the formulas of its
// allowable stresses: cast iron up to 2 m/s, tin-free bronze up to 5 m/s, tin bronze above.
enum class SpeedBand { Low, Middle, High };
inline constexpr double kLowBandTop = 2;     // the bound belongs to the low band
inline constexpr double kMiddleBandTop = 5;  // and this one to the middle band

constexpr SpeedBand SpeedBandOf(double vs) {
    return vs <= kLowBandTop ? SpeedBand::Low
                             : (vs <= kMiddleBandTop ? SpeedBand::Middle : SpeedBand::High);
}

// ---- Rim grades, their castings and strengths ---------------------------------------------

inline constexpr std::string_view kCastCentrifugal = "відцентровий";
inline constexpr std::string_view kCastChill = "у кокіль";
inline constexpr std::string_view kCastSand = "у землю";

enum class RimMaterial { TinBronze, TinFreeBronze, GreyCastIron };

// The grades the load step offers for each band, in list order, with the kind of material and
// the standard the grade is made to (the drawing's material entry names both). A grade whose
// strength does not depend on the casting has no casting rows below; the grade change then puts
// `castingShown` in the casting box.
struct RimGrade {
    std::string_view grade;
    SpeedBand band;
    std::string_view castingShown;  // empty: the box keeps what the speed rule put there
    RimMaterial material;
    std::string_view standard;
};
inline constexpr std::array<RimGrade, 6> kRimGrades{{
    {"СЧ15", SpeedBand::Low, "", RimMaterial::GreyCastIron, "ГОСТ 1412-85"},
    {"СЧ18", SpeedBand::Low, "", RimMaterial::GreyCastIron, "ГОСТ 1412-85"},
    {"БрА10Ж4Н4", SpeedBand::Middle, "", RimMaterial::TinFreeBronze, "ГОСТ 493-79"},
    {"БрА10Ж3Мц1", SpeedBand::Middle, "", RimMaterial::TinFreeBronze, "ГОСТ 493-79"},
    {"Бр010Н1Ф1", SpeedBand::High, kCastCentrifugal, RimMaterial::TinBronze, "ГОСТ 613-79"},
    {"Бр010Ф1", SpeedBand::High, "", RimMaterial::TinBronze, "ГОСТ 613-79"},
}};

static_assert([] {
    for (SpeedBand band : {SpeedBand::Low, SpeedBand::Middle, SpeedBand::High}) {
        int count = 0;
        for (const auto& row : kRimGrades) count += row.band == band ? 1 : 0;
        if (count != 2) return false;
    }
    return true;
}(), "every band offers two grades");

// Below this expected sliding speed (m/s) sand casting is offered first for any grade.
inline constexpr double kSandCastingBelow = 2;

struct RimStrength {
    std::string_view grade;
    std::string_view casting;  // empty: any casting method
    int sigmaB;
    int sigmaT;
};

// Ultimate and yield strength of the rim, MPa, by grade and casting method. The castings of a
// grade, in this order, are the items of the casting list.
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

// How the yield strength of a rim that has none (grey cast iron, stored as 0) is shown.
inline constexpr std::string_view kNoYieldStrength = "—";

const RimStrength* LookUpRimStrength(std::string_view grade, std::string_view casting);
const RimGrade* LookUpRimGrade(std::string_view grade);

// The casting list a grade change offers, in list order, and the casting it shows: sand casting
// first below kSandCastingBelow, then the castings the strength table knows for the grade; a
// grade whose strength does not depend on the casting shows its `castingShown`.
struct RimCastings {
    std::array<std::string_view, 3> items{};
    int count = 0;
    std::string_view shown;
};
RimCastings RimCastingsOf(std::string_view grade, double vsEstimate);

// Density of the rim material, kg/m³: tin and tin-free bronzes about 8800, grey cast iron about
// 7200 (Anurev, "Справочник конструктора-машиностроителя", densities of cast alloys).
struct RimDensity {
    RimMaterial material;
    double kgPerCubicMetre;
};
inline constexpr std::array<RimDensity, 3> kRimDensities{{
    {RimMaterial::TinBronze, 8800},
    {RimMaterial::TinFreeBronze, 8800},
    {RimMaterial::GreyCastIron, 7200},
}};
constexpr double DensityOf(RimMaterial material) {
    for (const RimDensity& row : kRimDensities) {
        if (row.material == material) return row.kgPerCubicMetre;
    }
    return 0;
}

// The highest sliding speed a rim material is good for, m/s: grey cast iron and tin-free bronze
// seize above the top of their band (Дунаев, Леликов: cast iron up to 2 m/s, tin-free bronze
// 2 ... 5 m/s); tin bronzes run up to 25 m/s (Чернавский и др.). Below its band a material is
// only better than needed.
inline constexpr double kTinBronzeTop = 25;
constexpr double SpeedLimitOf(RimMaterial material) {
    switch (material) {
        case RimMaterial::GreyCastIron: return kLowBandTop;
        case RimMaterial::TinFreeBronze: return kMiddleBandTop;
        case RimMaterial::TinBronze: return kTinBronzeTop;
    }
    return 0;
}

// The band whose allowable-stress formulas hold for a material.
constexpr SpeedBand BandOf(RimMaterial material) {
    return material == RimMaterial::GreyCastIron    ? SpeedBand::Low
           : material == RimMaterial::TinFreeBronze ? SpeedBand::Middle
                                                    : SpeedBand::High;
}

// The two grades offered for a band, in list order.
std::array<std::string_view, 2> RimGradesOf(SpeedBand band);

// The rim material as the drawing's title block names it: the grade and its standard
// ("Бр010Ф1 ГОСТ 613-79"); a grade not in the catalogue, its text alone.
std::string RimMaterialText(std::string_view grade);

// ---- Friction in the mesh ------------------------------------------------------------------

// Reduced friction angle phi' between a steel worm hardened to 45 HRC or more, ground or
// polished, and the wheel rim, by the sliding speed Vs (m/s): the smaller value of the course
// books' range for a tin bronze, the larger for a tin-free bronze and for grey cast iron.
// Minutes of arc; linear between the rows, the end rows beyond them.
struct FrictionAngleRow {
    double slidingSpeed;
    int tinBronze;
    int tinFreeBronzeOrCastIron;
};
inline constexpr std::array<FrictionAngleRow, 13> kReducedFrictionAngles{{
    {0.01, 5 * 60 + 40, 6 * 60 + 50},
    {0.1, 4 * 60 + 30, 5 * 60 + 10},
    {0.25, 3 * 60 + 40, 4 * 60 + 20},
    {0.5, 3 * 60 + 10, 3 * 60 + 40},
    {1.0, 2 * 60 + 30, 3 * 60 + 10},
    {1.5, 2 * 60 + 20, 2 * 60 + 50},
    {2.0, 2 * 60, 2 * 60 + 30},
    {2.5, 1 * 60 + 40, 2 * 60 + 20},
    {3.0, 1 * 60 + 30, 2 * 60},
    {4.0, 1 * 60 + 20, 1 * 60 + 40},
    {7.0, 1 * 60, 1 * 60 + 30},
    {10, 55, 1 * 60 + 20},
    {15, 50, 1 * 60 + 10},
}};

// phi' in degrees at a sliding speed for a rim material.
double ReducedFrictionAngle(double slidingSpeed, RimMaterial material);

// ---- Bronze kinds, drive kinds, load modes ------------------------------------------------

// The kind of the rim material follows its grade (kRimGrades): a tin bronze takes the contact life
// factor, a tin-free bronze and grey cast iron, which fail by seizure, do not.
inline constexpr std::string_view kTinBronze = "оловяна бронза";
inline constexpr std::string_view kTinFreeBronze = "безоловяна бронза";
inline constexpr std::string_view kGreyCastIron = "сірий чавун";
inline constexpr std::array<std::string_view, 3> kBronzeKinds{kTinBronze, kTinFreeBronze, kGreyCastIron};

constexpr std::string_view KindText(RimMaterial material) {
    switch (material) {
        case RimMaterial::TinBronze: return kTinBronze;
        case RimMaterial::TinFreeBronze: return kTinFreeBronze;
        case RimMaterial::GreyCastIron: return kGreyCastIron;
    }
    return {};
}

inline constexpr std::string_view kNonReversing = "нереверсивна";
inline constexpr std::string_view kReversing = "реверсивна";
inline constexpr std::array<std::string_view, 2> kDriveKinds{kNonReversing, kReversing};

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

const LoadMode* LookUpLoadMode(std::string_view item);

// ---- Bending basis ------------------------------------------------------------------------

// Which allowable bending stress the sizing takes (the radio buttons of tab 2): that of a bronze
// wheel, with the life factor, or that of the teeth alone. The texts are the batch design
// file's values.
inline constexpr std::string_view kBendingOfBronze = "bronze";
inline constexpr std::string_view kBendingOfTeeth = "teeth";

}  // namespace tarnelo::calc
