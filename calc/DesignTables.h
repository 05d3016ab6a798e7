// The fixed design tables of the calculation, one row per table row.
//
// Gear-ratio proposals and efficiency bands, the standard series, allowable-stress coefficients
// by sliding-speed band, the rim width and worm length by thread count, band look-ups, checked
// ranges and limits, and the drawing scales.
//
// Sources: the worm-gear chapters of Dunaev & Lelikov, "Конструирование узлов и деталей машин",
// and Chernavsky et al., "Курсовое проектирование деталей машин"; the series of GOST 2144.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "Catalogue.h"

namespace tarnelo::calc {

struct Range {
    double low;
    double high;  // both bounds belong to the range
};

// ---- Gear ratio: proposed threads and teeth, expected efficiency ---------------------------

// Efficiency of the transmission to expect for a gear ratio: the typed efficiency is checked
// against the band its ratio falls in; between the bands and above the last nothing is checked.
struct EfficiencyBand {
    double uFrom;  // U >= uFrom
    double uTo;    // U <= uTo
    Range efficiency;
    std::string_view hint;  // the hint of the efficiency field
};
inline constexpr std::array<EfficiencyBand, 3> kEfficiencyBands{{
    {-std::numeric_limits<double>::infinity(), 12.5, {0.87, 0.92}, "0,87...0,92"},  // z1 = 4
    {16, 25, {0.75, 0.82}, "0,75...0,82"},                                          // z1 = 2
    {31.5, 63, {0.70, 0.75}, "0,70...0,75"},                                        // z1 = 1
}};

struct RatioProposal {
    double upTo;  // U <= upTo (the first band has no lower bound)
    int z1;
    double z2;
    const EfficiencyBand* efficiency;
    std::string_view qHint;  // the hint of the worm diameter coefficient field
};
inline constexpr std::array<RatioProposal, 10> kRatioProposals{{
    {8, 4, 32, &kEfficiencyBands[0], "...8"},
    {10, 4, 40, &kEfficiencyBands[0], "8-9,0-10"},
    {12.5, 4, 50, &kEfficiencyBands[0], "10-11,2-12,5"},
    {16, 2, 32, &kEfficiencyBands[1], "12,5-8"},
    {20, 2, 40, &kEfficiencyBands[1], "8-9,0-10"},
    {25, 2, 50, &kEfficiencyBands[1], "10-11,2-12,5"},
    {31.5, 1, 32, &kEfficiencyBands[2], "12,5-8"},
    {40, 1, 40, &kEfficiencyBands[2], "8-9,0-10"},
    {50, 1, 50, &kEfficiencyBands[2], "10-11,2-12,5"},
    {63, 1, 63, &kEfficiencyBands[2], "12,5-14,0-16"},
}};

// The proposal of a gear ratio: its band, or the last one above the series.
constexpr const RatioProposal& RatioProposalFor(double u) {
    for (const RatioProposal& row : kRatioProposals) {
        if (u <= row.upTo) return row;
    }
    return kRatioProposals.back();
}

// ---- Standard series (GOST 2144), as the item texts of the tab-2 lists ---------------------

inline constexpr std::array<std::string_view, 11> kCentreDistanceSeries{
    "40", "50", "63", "80", "100", "125", "160", "200", "250", "315", "400"};
inline constexpr std::array<std::string_view, 11> kModuleSeries{
    "2", "2,5", "3,15", "4", "5", "6,3", "8", "10", "12,5", "16", "20"};

// Worm diameter coefficients q of GOST 19672 (first and second rows together, ascending).
inline constexpr std::array<double, 13> kWormDiameterCoefSeries{
    6.3, 7.1, 8, 9, 10, 11.2, 12.5, 14, 16, 18, 20, 22.4, 25};

// ---- Allowable stresses of the rim by sliding-speed band -----------------------------------

enum class Strength { Ultimate, Yield };  // sB, sT of the rim

// factor * sB or factor * sT.
struct StrengthShare {
    double factor;
    Strength of;
};

// Basic allowable bending stress [sF]0 = ofYield * sT + ofUltimate * sB; a zero ofYield leaves
// the yield term out.
struct BendingBase {
    double ofYield;
    double ofUltimate;
};

// Basic allowable contact stress [sH]0: constant - perSpeed * Vs for rims that fail by seizure
// (cast iron, tin-free bronze); ofUltimate * sB * Cv for tin bronzes, which fail by wear
// (ofUltimate not zero).
struct ContactBase {
    double constant;
    double perSpeed;
    double ofUltimate;
};

struct BandStresses {
    SpeedBand band;
    BendingBase bendingNonReversing;  // a pulsating load cycle
    BendingBase bendingReversing;     // a fully reversed cycle: the lower fatigue limit
    StrengthShare contactLimit;       // [sH]max
    StrengthShare bendingLimit;       // [sF]max
    ContactBase contactHardWorm;      // worm hardness of kHardWormHrc and more
    ContactBase contactSoftWorm;
};
inline constexpr std::array<BandStresses, 3> kBandStresses{{
    {SpeedBand::Low, {0, 0.12}, {0, 0.075}, {1.65, Strength::Ultimate}, {0.75, Strength::Ultimate},
     {200, 35, 0}, {175, 35, 0}},
    {SpeedBand::Middle, {0.25, 0.08}, {0, 0.16}, {2, Strength::Yield}, {0.8, Strength::Yield},
     {300, 25, 0}, {275, 25, 0}},
    {SpeedBand::High, {0.25, 0.08}, {0, 0.16}, {4, Strength::Yield}, {0.8, Strength::Yield},
     {0, 0, 0.8}, {0, 0, 0.75}},
}};
static_assert(kBandStresses[0].band == SpeedBand::Low && kBandStresses[1].band == SpeedBand::Middle &&
              kBandStresses[2].band == SpeedBand::High);
inline constexpr int kHardWormHrc = 45;  // a hardened and ground worm allows more contact stress

// Whether a worm takes the hard-worm allowables: 45 HRC or more. A hardness in HB (a normalised
// or improved steel, below 350 HB) never does.
constexpr bool IsHardWorm(int hardness, std::string_view unit) {
    return unit == kRockwellC && hardness >= kHardWormHrc;
}

constexpr const BandStresses& StressesOf(SpeedBand band) {
    return kBandStresses[static_cast<std::size_t>(band)];
}

// Wear coefficient Cv of a tin bronze by the sliding speed, m/s (Дунаев, Леликов): 0.95 up to 5,
// 0.88 at 6, 0.83 at 7, 0.8 from 8 on; linear between the rows.
struct WearCoefRow {
    double slidingSpeed;
    double cv;
};
inline constexpr std::array<WearCoefRow, 4> kWearCoefBySpeed{{{5, 0.95}, {6, 0.88}, {7, 0.83}, {8, 0.8}}};

constexpr double WearCoefAt(double vs) {
    if (!(vs > kWearCoefBySpeed.front().slidingSpeed)) return kWearCoefBySpeed.front().cv;
    for (std::size_t i = 1; i < kWearCoefBySpeed.size(); ++i) {
        const WearCoefRow& upper = kWearCoefBySpeed[i];
        if (vs > upper.slidingSpeed) continue;
        const WearCoefRow& lower = kWearCoefBySpeed[i - 1];
        const double t = (vs - lower.slidingSpeed) / (upper.slidingSpeed - lower.slidingSpeed);
        return lower.cv + t * (upper.cv - lower.cv);
    }
    return kWearCoefBySpeed.back().cv;
}

// Life factors of the rim: contact KHL = (10^7 / NHE2)^(1/8), bending KFL = (10^6 / NFE2)^(1/9),
// each held to its range.
struct LifeFactorLaw {
    int baseCyclesExponent;  // the base number of cycles is 10 to this power
    int root;
};
inline constexpr LifeFactorLaw kContactLifeLaw{7, 8};
inline constexpr LifeFactorLaw kBendingLifeLaw{6, 9};
inline constexpr Range kContactLifeFactorRange{0.67, 1.15};
inline constexpr Range kBendingLifeFactorRange{0.54, 1};

constexpr double BaseCycles(const LifeFactorLaw& law) {
    double cycles = 1;
    for (int i = 0; i < law.baseCyclesExponent; ++i) cycles *= 10;
    return cycles;
}

// The life factor of a number of equivalent cycles, unrounded and unheld; not finite for zero
// cycles. The steps take it through their checked arithmetic (StepSupport.h).
inline double LifeFactorOf(const LifeFactorLaw& law, double cycles) {
    return std::pow(BaseCycles(law) / cycles, 1.0 / law.root);
}

// Modulus of elasticity of the worm steel, MPa.
inline constexpr double kSteelModulus = 210000;

// Expected sliding speed of the load step, Vs' = factor * w2 * u * T2^(1/3) / 1000, m/s.
inline constexpr double kSlidingSpeedEstimateFactor = 4.3;
// Least centre distance for contact strength, aw = factor * (10^3 T2 / [sH]^2)^(1/3), mm.
inline constexpr double kCentreDistanceFactor = 61;
// Least worm diameter coefficient for a stiff enough worm, qmin = share * z2.
inline constexpr double kMinWormCoefPerTooth = 0.212;

// ---- Geometry ------------------------------------------------------------------------------

// Tool shift coefficient the worm wheel can be cut with.
inline constexpr Range kToolShiftRange{-1, 1};

// Rim width b2 = rimWidthPerAw * aw by the number of worm threads; the rim is to be no wider than
// maxRimWidthPerTip * da1, the part of the rim the worm's threads embrace.
struct ThreadCountRow {
    int threadsFrom;
    int threadsTo;
    double rimWidthPerAw;
    double maxRimWidthPerTip;
};
inline constexpr std::array<ThreadCountRow, 2> kRimWidthAndWormLength{{
    {1, 2, 0.355, 0.75},
    {4, 4, 0.315, 0.67},
}};

// Length of the threaded part of the worm b1 >= (base + perTooth * z2) * m by the tool shift x
// and the number of threads (Чернавский и др., the table of b1 for x = -1 ... +1); at x = -1 the
// base also takes z1: (10.5 + z1) m.
struct WormLengthRow {
    double shift;
    double baseFew, perToothFew;    // z1 = 1, 2
    double baseFour, perToothFour;  // z1 = 4
    bool plusThreads;
};
inline constexpr std::array<WormLengthRow, 5> kWormLengthByShift{{
    {-1, 10.5, 0, 10.5, 0, true},
    {-0.5, 8, 0.06, 9.5, 0.09, false},
    {0, 11, 0.06, 12.5, 0.09, false},
    {0.5, 11, 0.1, 12.5, 0.1, false},
    {1, 12, 0.1, 13, 0.1, false},
}};

struct WormLengthFactors {
    double base;      // z1 added where the row asks for it
    double perTooth;
};
// The factors of b1 for z1 threads and the shift x: a shift between two rows takes the row that
// gives the longer worm (the threaded part must embrace the mesh at either shift), a shift
// beyond the table its end row.
constexpr WormLengthFactors WormLengthFor(int z1, double x, double z2) {
    auto of = [z1](const WormLengthRow& r) {
        const bool four = z1 >= 3;
        const double base = (four ? r.baseFour : r.baseFew) + (r.plusThreads ? z1 : 0);
        return WormLengthFactors{base, four ? r.perToothFour : r.perToothFew};
    };
    const auto& rows = kWormLengthByShift;
    if (x <= rows.front().shift) return of(rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (x > rows[i].shift) continue;
        const WormLengthFactors below = of(rows[i - 1]), above = of(rows[i]);
        if (x == rows[i].shift) return above;
        return below.base + below.perTooth * z2 > above.base + above.perTooth * z2 ? below
                                                                                  : above;
    }
    return of(rows.back());
}

// What a ground or milled worm's threaded part adds to b1 for the tool's run-out (Чернавский и
// др.): 25 mm for m below 10, 35 ... 40 mm for m 10 ... 16 (the larger taken, so the thread is
// never short), 50 mm above. The worm's sheet asks for ground threads.
constexpr double GrindingAllowance(double m) {
    return m < 10 ? 25 : m <= 16 ? 40 : 50;
}

// ---- Design checks -------------------------------------------------------------------------

// Fewest wheel teeth cut without undercut.
inline constexpr double kMinWheelTeeth = 28;
// Largest deviation of the actual gear ratio from the one asked for (GOST 2144).
inline constexpr double kGearRatioDeviation = 0.04;
// Efficiency of the mesh with the losses in the bearings and the oil: this share of
// tg(y) / tg(y + phi').
inline constexpr double kMeshEfficiencyShare = 0.95;
// Largest deviation of the entered efficiency from the one the angles give.
inline constexpr double kEfficiencyDeviation = 0.05;
// Worm threads: those the gear-ratio proposal gives, and those the wheel teeth may choose.
inline constexpr std::array<int, 3> kWormThreadCounts{1, 2, 4};

// ---- Band look-ups -------------------------------------------------------------------------

struct BandValue {
    double upTo;  // the row covers values up to and including this bound
    double value;
};

// The value of the first row whose bound x does not exceed; `above` past the last row.
template <typename Table>
constexpr double BandValueUpTo(const Table& table, double x, double above) {
    for (const BandValue& row : table) {
        if (x <= row.upTo) return row.value;
    }
    return above;
}

// The value of the first row whose bound x lies below; `above` past the last row.
template <typename Table>
constexpr double BandValueBelow(const Table& table, double x, double above) {
    for (const BandValue& row : table) {
        if (x < row.upTo) return row.value;
    }
    return above;
}

// Tooth form factor YF2 by the equivalent number of teeth: the first row whose bound exceeds
// Zv2. Beyond 150 the textbook table goes on 150 -> 1.27, 300 -> 1.24.
inline constexpr std::array<BandValue, 12> kToothFormFactor{{
    {28, 1.80}, {30, 1.76}, {32, 1.71}, {35, 1.64}, {37, 1.61}, {40, 1.55},
    {45, 1.48}, {50, 1.45}, {60, 1.40}, {80, 1.34}, {100, 1.30}, {150, 1.27},
}};
inline constexpr double kToothFormFactorAbove = 1.24;

// Cooling surface of the housing, m²: A = 12 aw^1.7 with aw in metres for every centre distance,
// the law the course books' table of housing areas follows (aw 80 ... 280 mm: 0.16 ... 1.34 m²).
inline constexpr double kHousingAreaFactor = 12;
inline constexpr double kHousingAreaExponent = 1.7;

// ---- Heat balance: the base, fins, a fan on the worm shaft --------------------------------

// The share psi of the heat that leaves through the base into a metal plate or frame.
inline constexpr Range kBaseHeatShareRange{0, 0.3};
// Fins count with half their surface: a factor on the housing's area from 1 (none) up to fins
// as large as the housing's own surface.
inline constexpr Range kFinAreaFactorRange{1, 1.5};
// With a fan on the worm shaft the blown part of the housing, 0.35 of its surface, gives its heat
// with Ktв by the fan's speed, the rest with Kt (1 + psi).
inline constexpr double kStillShare = 0.65;
inline constexpr double kBlownShare = 0.35;
struct FanCoefRow {
    double rpm;   // speed of the worm shaft, min⁻¹
    double coef;  // Ktв, W/(m²·°C)
};
// Linear between the rows, the last row beyond it; below the first the fan is not counted.
inline constexpr std::array<FanCoefRow, 4> kFanHeatTransfer{{
    {750, 17}, {1000, 21}, {1500, 29}, {3000, 40},
}};

// ---- Verification limits and the ranges of the checked entries ----------------------------

// The design contact stress is accepted within 0.85 ... 1.03 of the allowable one: below, the
// gear is oversized; above, overloaded.
inline constexpr Range kContactStressBand{0.85, 1.03};
// Highest oil temperature of a worm gearbox, °C.
inline constexpr double kOilTempLimit = 85;

inline constexpr Range kWearCoefRange{0.8, 0.95};          // Cv
inline constexpr Range kModuleCoefRange{1.5, 1.7};         // m = coef * aw / z2
inline constexpr Range kLoadFactorRange{1.1, 1.3};         // K
inline constexpr Range kHeatTransferCoefRange{9, 17};      // W/(m²·°C), a housing in still air

// ---- Drawing scales (GOST 2.302), in the order of the scale list ----------------------------

// The scales of the title block's list, largest first; the proposal is the first at which the
// wheel's views fit the sheet (SheetScale.h).
inline constexpr std::array<std::string_view, 9> kSheetScales{"5:1", "4:1",   "2,5:1", "2:1", "1:1",
                                                              "1:2", "1:2,5", "1:4",   "1:5"};

}  // namespace tarnelo::calc
