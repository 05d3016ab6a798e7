// Generated designs over the whole range of the inputs: whatever the load, the materials and a
// module picked afterwards, no gear that cannot be cut gets a verdict, the efficiency stays
// below what friction allows, the rim within what the worm embraces and its kind is the grade's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>

#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/DesignReplay.h"
#include "calc/DesignTables.h"
#include "calc/NumberForms.h"
#include "calc/ResultLabels.h"
#include "calc/Steps.h"

namespace tarnelo::calc {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A small fixed generator, so that every run tries the same designs.
class Picker {
public:
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    template <typename Items>
    auto Of(const Items& items) {
        return items[Next() % std::size(items)];
    }

private:
    std::uint32_t state_ = 20261215;
};

// The allowable contact stress the books give at the actual sliding speed, worked out here from
// the rim's kind: seizure limits a - b Vs for cast iron and tin-free bronze, wear for a tin bronze
// with Cv by the speed (the entered one when smaller).
double AllowableAtActualSpeed(const DesignState& s) {
    const bool hard = s.WormHardnessUnit == "HRC" && s.WormHardness >= 45;
    if (s.BronzeKind == kGreyCastIron) return RoundDecimals((hard ? 200 : 175) - 35 * s.Vs, 3);
    if (s.BronzeKind == kTinFreeBronze) return RoundDecimals((hard ? 300 : 275) - 25 * s.Vs, 3);
    const double table = s.Vs <= 5   ? 0.95
                         : s.Vs <= 6 ? 0.95 - (s.Vs - 5) * 0.07
                         : s.Vs <= 7 ? 0.88 - (s.Vs - 6) * 0.05
                         : s.Vs <= 8 ? 0.83 - (s.Vs - 7) * 0.03
                                     : 0.8;
    const double cv = std::fmin(s.Cv, RoundDecimals(table, 3));
    return RoundDecimals(RoundDecimals((hard ? 0.8 : 0.75) * s.SigmaB * cv, 3) * s.KHL, 3);
}

TEST(SoundVerdicts, GeneratedDesigns) {
    const double powers[] = {0.37, 0.75, 1.1, 2.2, 4, 5.5, 7.5, 11, 15, 22};
    const double speeds[] = {30, 50, 75, 100, 150, 200, 300};
    const double ratios[] = {8, 10, 12.5, 16, 18, 20, 20.3, 25, 31.5, 40, 50, 63};
    const double lives[] = {1000, 5000, 12000, 30000};
    const std::string_view modules[] = {"", "", "", "4", "5", "6,3", "8", "10"};
    Picker pick;
    int verified = 0, stoppedByShift = 0, contactHolds = 0;
    for (int n = 0; n < 300; ++n) {
        DesignFile design;
        design.numbers["P1"] = pick.Of(powers);
        design.numbers["W1"] = pick.Of(speeds);
        design.numbers["U"] = pick.Of(ratios);
        design.numbers["Lh"] = pick.Of(lives);
        design.texts["WormMaterial"] = std::string(pick.Of(kSteels).steel);
        design.texts["HeatTreatment"] = std::string(pick.Of(kHeatTreatments).text);
        design.texts["BronzeKind"] = std::string(pick.Of(kBronzeKinds).text);  // often contradicting
        if (pick.Next() % 2) design.numbers["Q"] = pick.Of(kWormDiameterCoefSeries);
        if (const std::string_view m = pick.Of(modules); !m.empty()) design.texts["ModulePick"] = m;
        const std::string what = "design " + std::to_string(n) + ": P1 " +
                                 NumberText(design.numbers["P1"]) + ", W1 " +
                                 NumberText(design.numbers["W1"]) + ", U " +
                                 NumberText(design.numbers["U"]);
        SCOPED_TRACE(what);

        DesignState s;
        HeadlessForm form;
        HeadlessInput input(form);
        ResetToDefaults(s, form);
        const auto stop = ReplayDesign(design, s, form, input);

        if (const RimGrade* grade = LookUpRimGrade(s.WheelMaterial)) {
            EXPECT_EQ(s.BronzeKind, KindText(grade->material)) << s.WheelMaterial;
            EXPECT_EQ(form.text("ComboBox8"), s.BronzeKind);
        }
        const bool shiftInRange = s.X >= -1 && s.X <= 1;
        if (stop) {
            if (!shiftInRange) ++stoppedByShift;
            for (const VerdictLabel& label : kVerdictLabels) {
                EXPECT_EQ(form.text(label.control).find(label.prefix), std::string::npos) << stop->error;
            }
            continue;
        }
        ++verified;
        ASSERT_TRUE(shiftInRange) << "x = " << s.X << " got a verdict";

        // The allowable contact stress is the books' at the actual sliding speed, and a contact
        // verdict that holds keeps sigma H within it (and the method's 3 % above it).
        EXPECT_EQ(s.SigmaHAllow, AllowableAtActualSpeed(s)) << "Vs " << s.Vs << ", " << s.WheelMaterial;
        if (form.text(kVerdictLabels[0].control).ends_with(kVerdictLabels[0].fails) == false) {
            EXPECT_LE(s.SigmaH, kContactStressBand.high * s.SigmaHAllow) << "Vs " << s.Vs;
            ++contactHolds;
        }

        const double bound = std::tan(s.Gamma * kDegree) / std::tan((s.Gamma + 1) * kDegree);
        EXPECT_LE(s.Efficiency, RoundDecimals(bound, 3)) << "y " << s.Gamma << ", Vs " << s.Vs;

        const double share = s.Z1 == 4 ? 0.67 : 0.75;
        EXPECT_LE(s.B2, share * s.Da1);
    }
    // The generated designs reach both ends: verified gears and gears stopped by their shift.
    EXPECT_GT(verified, 50);
    EXPECT_GT(stoppedByShift, 10);
    EXPECT_GT(contactHolds, 20);
}

}  // namespace
}  // namespace tarnelo::calc
