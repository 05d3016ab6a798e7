// The design state: every input, intermediate and result of one worm-gear design.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DesignCheck.h"

namespace tarnelo::calc {

// Field lists in the order of the record. One list drives the struct, the names used by the
// batch command's results and the report, so a field cannot be added in one place only.
#define TARNELO_DOUBLE_FIELDS(F)                                                                 \
    F(P1) F(W1) F(U) F(Lh) F(Q) F(EfficiencyInput) F(P2) F(W2) F(T1) F(T2) F(T2max)              \
    F(VsEstimate) F(KFE) F(KHE) F(NSum) F(NFE2) F(NHE2) F(Cv) F(SigmaH0) F(SigmaF0)              \
    F(SigmaHmaxAllow) F(SigmaFmaxAllow) F(KHL) F(SigmaFAllow) F(KFL) F(AwMin) F(Aw) F(AwStd)     \
    F(MCalc) F(M) F(QMin) F(QAccepted) F(X) F(UActual) F(D1) F(D2) F(Da1) F(Da2) F(Df1) F(Df2)   \
    F(B2) F(B1) F(Ha) F(Hf) F(H) F(S) F(TanGamma) F(Gamma) F(Vs) F(Zv2) F(Z2) F(ModuleCoef)     \
    F(Efficiency) F(Ft2) F(Ft1) F(Fr) F(V2) F(KLoad) F(SigmaHAllow) F(SigmaHAllowEstimate) F(CvActual) F(SigmaH0Actual) F(SigmaH) F(SigmaHmax)       \
    F(SigmaF) F(YF2) F(SigmaFmax) F(FWorm) F(I0) F(SupportSpan) F(Deflection) F(ESteel)          \
    F(DeflectionAllow) F(OilTemp) F(AmbientTemp) F(HeatTransferCoef) F(DaM2) F(OverloadPercent)  \
    F(HousingArea) F(BaseHeatShare) F(FinAreaFactor) F(WormSpeed) F(FanHeatTransferCoef) F(AwPick)

#define TARNELO_INT_FIELDS(F) F(Z1) F(WormHardness) F(SigmaB) F(SigmaT) F(Fan)

#define TARNELO_TEXT_FIELDS(F)                                                                   \
    F(LoadModeName) F(DriveKind) F(WormMaterial) F(HeatTreatment) F(WormHardnessUnit)             \
    F(WheelMaterial)                                                                             \
    F(CastingMethod) F(RimCasting) F(BronzeKind) F(BendingBasis) F(StampDeveloper)               \
    F(StampChecker) F(StampTechControl) F(StampChief) F(StampNormControl)                        \
    F(StampApprover) F(StampDocumentCode) F(StampDrawingTitle) F(StampMaterial) F(StampLiteral)  \
    F(StampMass) F(StampScale) F(StampSheet) F(StampSheets) F(StampOrganization)

// Of the material choices, CastingMethod is the casting the user picked (the report prints it);
// RimCasting is what the casting box shows, which a grade change also sets, and the rim's
// strengths are looked up with it. BronzeKind is the text of the bronze-kind box, BendingBasis
// kBendingOfBronze or kBendingOfTeeth by the radio button of tab 2.
//
// The heat balance's inputs: BaseHeatShare is the share psi of the heat that leaves through the
// base (0 ... 0.3), FinAreaFactor what fins add to the housing's cooling area (1: none), Fan 1
// for a fan on the worm shaft. AwPick is a centre distance the user picked on tab 2 (0: none):
// the sizing takes it when it is larger than the contact strength needs.
//
// Zero-filled at program start; ResetToDefaults puts the inputs to their start values. The
// drawing application's handle is not part of it: the window's drawing link owns that.
// What would make a failed heat balance pass, each as a number (the verification of a form that
// shows something works them out; the variant search does not).
struct HeatRemedies {
    bool computed = false;
    double areaNeeded = 0;      // m², the housing area the chosen cooling needs; 0: none helps
    double coefNeeded = 0;      // W/(m²·°C), the Kt the housing's area needs; 0: none helps
    bool fanCounted = false;    // the worm turns fast enough for a fan to count
    double oilTempWithFan = 0;  // °C, with a fan on the worm shaft at this centre distance
    double awBare = 0;          // the smallest standard aw that passes without a fan; 0: none
    double awFan = 0;           // and with a fan; 0: none
    double coilHeat = 0;        // W, what a cooling coil in the oil must take away; 0: none
    bool operator==(const HeatRemedies&) const = default;
};

struct DesignState {
#define TARNELO_DECLARE_DOUBLE(name) double name = 0;
#define TARNELO_DECLARE_INT(name) std::int32_t name = 0;
#define TARNELO_DECLARE_TEXT(name) std::string name;
    TARNELO_DOUBLE_FIELDS(TARNELO_DECLARE_DOUBLE)
    TARNELO_INT_FIELDS(TARNELO_DECLARE_INT)
    TARNELO_TEXT_FIELDS(TARNELO_DECLARE_TEXT)
#undef TARNELO_DECLARE_DOUBLE
#undef TARNELO_DECLARE_INT
#undef TARNELO_DECLARE_TEXT

    // A sizing run has gone through the geometry since the last reset: a module picked now
    // recomputes the tool shift and the geometry with it.
    bool Sized = false;
    // The load step has run on the inputs as they are; the verification has run on the sizing
    // as it is. An input changed since clears them (StaleResults.h).
    bool Loaded = false;
    bool Verified = false;
    // The number of wheel teeth the last sizing run computed the module with: the one entered
    // (Z2 then becomes the whole number nearest Z1 U). The calculation note quotes it.
    double Z2ForModule = 0;
    // The design checks made after the geometry and again after the verification, in the order
    // of CheckKind; empty after a reset.
    std::vector<DesignCheck> Checks;
    HeatRemedies Heat;

    bool operator==(const DesignState&) const = default;
};

// Visits every field as (name, reference), doubles first, then integers, then texts.
template <typename State, typename OnDouble, typename OnInt, typename OnText>
void ForEachField(State& s, OnDouble&& onDouble, OnInt&& onInt, OnText&& onText) {
#define TARNELO_VISIT_DOUBLE(name) onDouble(std::string_view(#name), s.name);
#define TARNELO_VISIT_INT(name) onInt(std::string_view(#name), s.name);
#define TARNELO_VISIT_TEXT(name) onText(std::string_view(#name), s.name);
    TARNELO_DOUBLE_FIELDS(TARNELO_VISIT_DOUBLE)
    TARNELO_INT_FIELDS(TARNELO_VISIT_INT)
    TARNELO_TEXT_FIELDS(TARNELO_VISIT_TEXT)
#undef TARNELO_VISIT_DOUBLE
#undef TARNELO_VISIT_INT
#undef TARNELO_VISIT_TEXT
}

}  // namespace tarnelo::calc
