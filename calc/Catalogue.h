// Materials catalogue of the worm pair, one table row per row of the textbooks' tables.
//
// Steels, rim grades with their castings and strengths, bronze kinds, drive kinds and load modes.
// Every item of a list has a stable key, which design files write, apart from the text the
// window shows; the steps compare the shown texts, which hold Cyrillic letters only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>
#include <tuple>

#include "ListItem.h"

namespace tarnelo::calc {

// ---- Worm steels --------------------------------------------------------------------------

inline constexpr std::array<ListItem, 2> kHeatTreatments{{
    {"hardened-tempered", "гартування з відпусканням",
     "гартування з видпусканням"},  // earlier text: read, never shown
    {"normalised", "нормалізація", "нормализация"},  // earlier text: read, never shown
}};
inline constexpr std::string_view kHardenedAndTempered = kHeatTreatments[0].text;
inline constexpr std::string_view kNormalised = kHeatTreatments[1].text;

inline constexpr std::string_view kBrinell = "HB";
inline constexpr std::string_view kRockwellC = "HRC";

struct Hardness {
    int value;
    std::string_view unit;  // kBrinell or kRockwellC
};

struct SteelHardness {
    std::string_view key;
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
    {"steel-45", "Сталь 45", {45, kRockwellC}, {207, kBrinell}},
    {"steel-50", "Сталь 50", {45, kRockwellC}, {217, kBrinell}},
    {"steel-40G2", "Сталь 40Г2", {45, kRockwellC}, {217, kBrinell}},
    {"steel-40Kh", "Сталь 40Х", {45, kRockwellC}, {217, kBrinell}},
    {"steel-40KhN", "Сталь 40ХН", {48, kRockwellC}, {207, kBrinell}},
    {"steel-35KhGSA", "Сталь 35ХГСА", {45, kRockwellC}, {229, kBrinell}},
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

inline constexpr std::array<ListItem, 3> kCastings{{
    {"centrifugal", "відцентровий"},
    {"chill", "у кокіль"},
    {"sand", "у землю"},
}};
inline constexpr std::string_view kCastCentrifugal = kCastings[0].text;
inline constexpr std::string_view kCastChill = kCastings[1].text;
inline constexpr std::string_view kCastSand = kCastings[2].text;

enum class RimMaterial { TinBronze, TinFreeBronze, GreyCastIron };

// The grades the load step offers for each band, in list order, with the kind of material and
// the standard the grade is made to (the drawing's material entry names both). A grade whose
// strength does not depend on the casting has no casting rows below; the grade change then puts
// `castingShown` in the casting box.
struct RimGrade {
    std::string_view key;
    std::string_view grade;
    SpeedBand band;
    std::string_view castingShown;  // empty: the box keeps what the speed rule put there
    RimMaterial material;
    std::string_view standard;
};
inline constexpr std::array<RimGrade, 6> kRimGrades{{
    {"SCh15", "СЧ15", SpeedBand::Low, "", RimMaterial::GreyCastIron, "ГОСТ 1412-85"},
    {"SCh18", "СЧ18", SpeedBand::Low, "", RimMaterial::GreyCastIron, "ГОСТ 1412-85"},
    {"BrA10Zh4N4", "БрА10Ж4Н4", SpeedBand::Middle, "", RimMaterial::TinFreeBronze, "ГОСТ 493-79"},
    {"BrA10Zh3Mts1", "БрА10Ж3Мц1", SpeedBand::Middle, "", RimMaterial::TinFreeBronze,
     "ГОСТ 493-79"},
    {"BrO10N1F1", "БрО10Н1Ф1", SpeedBand::High, kCastCentrifugal, RimMaterial::TinBronze,
     "ГОСТ 613-79"},
    {"BrO10F1", "БрО10Ф1", SpeedBand::High, "", RimMaterial::TinBronze, "ГОСТ 613-79"},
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
    {"БрО10Н1Ф1", "", 285, 165},
    {"БрА10Ж4Н4", kCastCentrifugal, 700, 460},
    {"БрА10Ж4Н4", kCastChill, 650, 430},
    {"БрА10Ж3Мц1", kCastChill, 550, 360},
    {"БрА10Ж3Мц1", kCastSand, 450, 300},
    {"БрО10Ф1", kCastChill, 275, 200},
    {"БрО10Ф1", kCastSand, 230, 140},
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

// The two grades of a band, in list order: those the load step proposes for its speed.
std::array<std::string_view, 2> RimGradesOf(SpeedBand band);
// The grades that suit an expected speed: its band's two first, then those of the faster bands (a
// tin bronze serves at any speed up to its own limit, a tin-free bronze up to 5 m/s), each rated
// by its own band's formulas.
std::vector<std::string_view> RimGradesFor(SpeedBand band);

// The rim material as the drawing's title block names it: the grade and its standard
// ("БрО10Ф1 ГОСТ 613-79"); a grade not in the catalogue, its text alone.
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
inline constexpr std::array<ListItem, 3> kBronzeKinds{{
    {"tin", "олов'яна бронза", "оловяна бронза"},  // earlier text: read, never shown
    {"tin-free", "безолов'яна бронза", "безоловяна бронза"},  // earlier text: read, never shown
    {"cast-iron", "сірий чавун"},
}};
inline constexpr std::string_view kTinBronze = kBronzeKinds[0].text;
inline constexpr std::string_view kTinFreeBronze = kBronzeKinds[1].text;
inline constexpr std::string_view kGreyCastIron = kBronzeKinds[2].text;

constexpr std::string_view KindText(RimMaterial material) {
    switch (material) {
        case RimMaterial::TinBronze: return kTinBronze;
        case RimMaterial::TinFreeBronze: return kTinFreeBronze;
        case RimMaterial::GreyCastIron: return kGreyCastIron;
    }
    return {};
}

inline constexpr std::array<ListItem, 2> kDriveKinds{{
    {"non-reversing", "нереверсивна"},
    {"reversing", "реверсивна"},
}};
inline constexpr std::string_view kNonReversing = kDriveKinds[0].text;
inline constexpr std::string_view kReversing = kDriveKinds[1].text;

// The load modes of the course books' table of equivalence factors KFE and KHE.
struct LoadMode {
    ListItem item;              // ComboBox4 item; its text is LoadModeName, as the report writes it
    std::string_view genitive;  // fcLabel33
    double kfe;
    double khe;
};

inline constexpr std::array<LoadMode, 5> kLoadModes{{
    {{"light", "легкий"}, "легкого", 0.01, 0.05},
    {{"medium-normal", "середній нормальний",
      "середний нормальний"},  // earlier text: read, never shown
     "середнього нормального", 0.04, 0.13},
    {{"medium-equiprobable", "середній рівноймовірний",
      "середний ривноймовирний"},  // earlier text: read, never shown
     "середнього рівноймовірного", 0.1, 0.2},
    {{"heavy", "важкий"}, "важкого", 0.2, 0.41},
    {{"constant", "постійний", "постийний"}, "постійного", 1, 1},  // earlier text: read, never shown
}};

const LoadMode* LookUpLoadMode(std::string_view item);

// ---- Bending basis ------------------------------------------------------------------------

// Which allowable bending stress the sizing takes (the radio buttons of tab 2): that of a bronze
// wheel, with the life factor, or that of the teeth alone. The keys are the state's and the
// design file's values, the texts the radio buttons' captions.
inline constexpr std::array<ListItem, 2> kBendingBases{{
    {"bronze", "для черв'ячного колеса з бронзи"},
    {"teeth", "для зубців черв'ячного колеса"},
}};
inline constexpr std::string_view kBendingOfBronze = kBendingBases[0].key;
inline constexpr std::string_view kBendingOfTeeth = kBendingBases[1].key;

// ---- The lists as items -------------------------------------------------------------------

namespace catalogue_detail {
template <typename Table, typename Item>
constexpr auto ItemsOf(const Table& table, Item item) {
    std::array<ListItem, std::tuple_size_v<Table>> items{};
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = item(table[i]);
    return items;
}
}  // namespace catalogue_detail

inline constexpr auto kSteelItems =
    catalogue_detail::ItemsOf(kSteels, [](const SteelHardness& s) { return ListItem{s.key, s.steel}; });
inline constexpr auto kRimGradeItems =
    catalogue_detail::ItemsOf(kRimGrades, [](const RimGrade& g) { return ListItem{g.key, g.grade}; });
inline constexpr auto kLoadModeItems =
    catalogue_detail::ItemsOf(kLoadModes, [](const LoadMode& m) { return m.item; });

// The items of the list a design file's key picks from ("LoadMode", "DriveKind",
// "WormMaterial", "HeatTreatment", "WheelMaterial", "CastingMethod", "BronzeKind",
// "BendingBasis"); empty for any other key.
std::span<const ListItem> ListItemsOf(std::string_view list);

// The key of the item of `list` that `given` names; `given` itself when the list has no such
// item (or `list` is no list).
std::string ListKeyOf(std::string_view list, std::string_view given);
// The text shown for the item of `list` that `given` names; `given` itself when there is none.
std::string ListTextOf(std::string_view list, std::string_view given);

}  // namespace tarnelo::calc
