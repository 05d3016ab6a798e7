// The design state: every input, intermediate and result of one worm-gear design.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnelo::calc {

// Field lists in the order of the record. One list drives the struct, the names used by the
// batch command's results and the report, so a field cannot be added in one place only.
#define TARNELO_DOUBLE_FIELDS(X)                                                                 \
    X(P1) X(W1) X(U) X(Lh) X(Q) X(EfficiencyInput) X(P2) X(W2) X(T1) X(T2) X(T2max)              \
    X(VsEstimate) X(KFE) X(KHE) X(NSum) X(NFE2) X(NHE2) X(Cv) X(SigmaH0) X(SigmaF0)              \
    X(SigmaHmaxAllow) X(SigmaFmaxAllow) X(KHL) X(SigmaFAllow) X(KFL) X(AwMin) X(Aw) X(AwStd)     \
    X(MCalc) X(M) X(QMin) X(QAccepted) X(X) X(UActual) X(D1) X(D2) X(Da1) X(Da2) X(Df1) X(Df2)   \
    X(B2) X(B1) X(Ha) X(Hf) X(H) X(S) X(TanGamma) X(Gamma) X(Vs) X(Zv2) X(Z2) X(ModuleCoef)     \
    X(Efficiency) X(Ft2) X(Ft1) X(Fr) X(V2) X(KLoad) X(SigmaHAllow) X(SigmaH) X(SigmaHmax)       \
    X(SigmaF) X(YF2) X(SigmaFmax) X(FWorm) X(I0) X(SupportSpan) X(Deflection) X(ESteel)          \
    X(DeflectionAllow) X(OilTemp) X(AmbientTemp) X(HeatTransferCoef) X(DaM2) X(OverloadPercent)  \
    X(HousingArea)

#define TARNELO_INT_FIELDS(X) X(Z1) X(HardnessHRC) X(SigmaB) X(SigmaT)

#define TARNELO_TEXT_FIELDS(X)                                                                   \
    X(LoadModeName) X(DriveKind) X(WormMaterial) X(HeatTreatment) X(WheelMaterial)               \
    X(CastingMethod) X(StampDeveloper) X(StampChecker) X(StampTechControl) X(StampChief)         \
    X(StampNormControl) X(StampApprover) X(StampDocumentCode) X(StampDrawingTitle)               \
    X(StampMaterial) X(StampLiteral) X(StampMass) X(StampScale) X(StampSheet) X(StampSheets)     \
    X(StampOrganization)

// Zero-filled at program start; ResetToDefaults puts the inputs to their start values. The
// drawing application's handle is not part of it: the window's drawing link owns that.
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
