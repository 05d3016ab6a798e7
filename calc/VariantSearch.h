// The variant search: every combination of materials, worm threads, worm diameter coefficient,
// module coefficient and bending basis for the load data of tab 1, each run through the steps of
// the window on a quiet form, ranked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "DesignTables.h"
#include "DesignState.h"
#include "QuietForm.h"
#include "Steps.h"
#include "UiPort.h"

namespace tarnelo::calc {

// Module coefficients the sizing accepts: m = (1.5 ... 1.7) aw / z2.
inline constexpr std::array<double, 3> kModuleCoefSeries{1.5, 1.6, 1.7};

// The cooling a candidate needs, tried in this order: a bare housing, fins of the largest area
// factor, a fan on the worm shaft.
inline constexpr std::array<std::string_view, 3> kCoolingNames{"без обдуву", "ребра", "вентилятор"};
inline constexpr double kFinnedAreaFactor = kFinAreaFactorRange.high;
// Centre distances tried above the contact strength's: at least this many standard steps, and on
// while a bare housing does not pass the heat balance.
inline constexpr int kLeastCentreDistanceSteps = 2;

struct VariantOptions {
    bool allGrades = false;  // every grade of the catalogue, not only the two of the speed band
};

// Why a candidate fails: a verdict of the verification (bits 0 to 5, by Verdict), a design
// check (6 + CheckKind), a standard series that ran out, or a step stopped by an error.
inline constexpr int kFailureOfCheck = 6;
inline constexpr int kFailureCentreDistance = kFailureOfCheck + kCheckKindCount;
inline constexpr int kFailureModule = kFailureCentreDistance + 1;
inline constexpr int kFailureStopped = kFailureModule + 1;
inline constexpr int kFailureCount = kFailureStopped + 1;

// One candidate: its choices and the results of its chain. Choices are indices into the
// catalogue's tables; numbers are the stored, rounded values of the state.
struct Variant {
    double Q = 0;           // worm diameter coefficient
    double ModuleCoef = 0;  // module coefficient
    // The expected efficiency of tab 1 the candidate's load step took: the form's, or the one its
    // own lead and friction angles give when the form's misses it by more than the check allows.
    double EfficiencyInput = 0;
    double Z2 = 0;          // wheel teeth: the nearest whole number to Z1 U
    double Aw = 0, M = 0, X = 0, Da2 = 0, B2 = 0, Efficiency = 0;
    double SigmaHRatio = 0;  // SigmaH / SigmaHAllow
    double SigmaFRatio = 0;  // SigmaF / SigmaFAllow
    double OilTemp = 0;
    double RimMass = 0;  // kg
    double DaM2 = 0;     // greatest diameter of the wheel
    double AwPick = 0;   // the centre distance picked above the contact strength's; 0: none
    // How far a failed candidate misses: the largest ratio of value to limit among its failed
    // verdicts and checks (a stopped one: infinity).
    double miss = 0;
    std::uint32_t failures = 0;  // bit per reason
    std::uint32_t order = 0;     // place in the grid
    std::uint16_t steels = 0;    // bit 2 steel + treatment of every pair that gives these numbers
    std::uint16_t error = 0;     // stopped: 1 + index into VariantTable::errors
    std::uint8_t grade = 0;      // kRimGrades
    std::uint8_t casting = 0;    // 0: none shown, else 1 + the index in kCastings
    std::uint8_t steel = 0;      // kSteels
    std::uint8_t treatment = 0;  // kHeatTreatments
    std::uint8_t Z1 = 0;
    std::uint8_t bending = 0;  // 0: kBendingOfBronze, 1: kBendingOfTeeth
    std::uint8_t cooling = 0;  // kCoolingNames
    std::uint8_t awStep = 0;   // standard steps above the contact strength's centre distance

    bool valid() const { return failures == 0; }
    bool fails(int reason) const { return (failures >> reason) & 1U; }
};

struct VariantTable {
    std::vector<Variant> rows;        // one per distinct gear, in the order of SortByDefault
    std::vector<std::string> errors;  // the texts of the errors that stopped candidates
    std::size_t gridSize = 0;         // candidates run through the chain
    // The grid as a person would set it: every steel and treatment, every cooling.
    std::size_t choices = 0;
    bool cancelled = false;           // rows holds those evaluated before the cancel
    std::string loadError;            // the load step failed: nothing was searched
    bool allGrades = false;

    std::size_t validCount() const;
};

// The texts of a candidate's choices, as the lists of tab 2 hold them.
std::string_view GradeOf(const Variant& v);
std::string_view CastingOf(const Variant& v);
std::string_view SteelOf(const Variant& v);
std::string_view TreatmentOf(const Variant& v);
std::string_view BendingBasisOf(const Variant& v);
std::string_view BronzeKindOf(const Variant& v);  // the kind of the grade
std::string_view CoolingOf(const Variant& v);
// Every steel and treatment that gives the candidate's numbers, cheapest first: "Cталь 45
// нормализация; Cталь 50 нормализация".
std::string SteelsOf(const Variant& v);

// What a failure is called ("Температурна умова роботи", "Коефіцієнт зміщення").
std::string FailureName(int reason);
// Every failure of a candidate, "; " between them; a stop gives its error text.
std::string FailureText(const Variant& v, const VariantTable& table);

// Called now and then with the candidates done and the grid's size; false cancels the search.
using VariantProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Runs the load step on a copy of `state` with the fields of `form` as they are now, then every
// candidate of the grid on that load. `form` is only read, and only before the search starts:
// the rest may run on another thread.
class VariantSearch {
public:
    VariantSearch(const DesignState& state, const UiPort& form, VariantOptions options = {});
    std::size_t gridSize() const;
    VariantTable Run(const VariantProgress& progress = {}) const;

    // One candidate through the chain on `work`; `work` holds its whole state afterwards.
    StepOutcome Evaluate(Variant& v, DesignState& work, QuietForm& form) const;
    // The candidates of the grid, choices only, in grid order.
    std::vector<Variant> Grid() const;
    const DesignState& loaded() const { return base_; }
    const QuietForm& form() const { return form_; }

private:
    // The candidate's choices stored on `work` as the handlers store them, then the sizing and
    // the verification.
    StepOutcome Chain(const Variant& v, DesignState& work, QuietForm& form) const;

    DesignState base_;
    QuietForm form_;
    VariantOptions options_;
    std::string loadError_;
    std::vector<double> qValues_;
    std::vector<double> moduleCoefs_;
};

// The rim's volume from the drawn section, mm³: the crown band 2.5 m thick under the root
// circle (from Df2 - 5 m to Df2), solid, and the toothed band from Df2 to Da2, half of which
// the teeth fill (tooth and space equally wide), both across the face width b2. The throat's
// hollow and the chamfers are left out: a slight overestimate, the same for every candidate.
double RimVolume(const DesignState& s);

// The sentence for a table without a valid candidate: the reason that failed most often.
std::string NoVariantSentence(const VariantTable& table);

// Sorts valid first, by Aw, then rim mass, then cooling (bare before fins before a fan); failed
// rows after them by how far they miss, then the same; ties by grid order.
void SortByDefault(std::vector<Variant>& rows);

// Keeps the first row of every gear (Z1, Z2, q, m, x, aw, grade, casting, cooling) of sorted rows.
void KeepDistinctGears(std::vector<Variant>& rows);

// Takes a candidate into a form as a person sets it: z2 (which chooses z1), q and the expected
// efficiency on tab 1, the load step, the materials, the bronze kind, the bending basis (`select`
// selects a radio button on the form), the module coefficient and the centre distance on tab 2,
// the sizing, the cooling on tab 4 and the verification.
StepOutcome TakeVariant(DesignState& s, UiPort& ui, const Variant& v,
                        const std::function<void(std::string_view radio)>& select);

}  // namespace tarnelo::calc
