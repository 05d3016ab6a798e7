// The verification of tab 4 (Button5Click): strength, stiffness, heat balance, scale.
//
// Contact and bending stresses at nominal and peak load, the stiffness of the worm, the heat
// balance of the housing, a verdict for each, and the drawing scale proposed for the wheel.
//
// Source: Dunaev & Lelikov, "Конструирование узлов и деталей машин": sH = 480 / d2 (T2 K 10^3 /
// d1)^(1/2), sF = 0.7 YF2 Ft2 K / (b2 m), worm deflection under the resultant force between
// supports 0.8 d2 apart, allowed 0.01 m; Chernavsky et al. for the oil temperature
// t = (1 - eta) P1 10^3 / (Kt A) + t0. Scales by GOST 2.302.
#include "StepSupport.h"

namespace tarnelo::calc {
namespace {

// Shows a verdict label with its sentence; it stays shown from then on.
void Conclude(UiPort& ui, Verdict verdict, std::string_view word) {
    const VerdictLabel& label = VerdictLabelOf(verdict);
    ui.setVisible(label.control, true);
    if (ui.quiet()) {
        ui.setText(label.control, word);
        return;
    }
    std::string text(label.prefix);
    text += word;
    ui.setText(label.control, text);
}

void Conclude(UiPort& ui, Verdict verdict, bool holds) {
    const VerdictLabel& label = VerdictLabelOf(verdict);
    Conclude(ui, verdict, holds ? label.holds : label.fails);
}

// The scale list's proposal for a sheet and span (mm); nothing when no scale fits.
const std::string_view* ProposedScale(double sheet, double span) {
    const std::string_view* proposal = nullptr;
    for (const ReducedScale& row : kReducedScales) {
        if (sheet > row.sheetAbove && span < row.spanBelow) proposal = &row.scale;
    }
    if (proposal) return proposal;
    for (const SheetScale& row : kFullOrLargerScales) {
        if (sheet < row.sheetBelow) return &row.scale;
    }
    return nullptr;
}

}  // namespace

StepOutcome Button5Click(DesignState& s, UiPort& ui) {
    using S = DesignState;
    Edit7Exit(s, ui);
    return RunStep(ui, [&] {
        const Num M = s.M;
        Store<&S::SigmaH>(s, ui, (480 / Num(s.D2)) * Sqrt(Num(s.T2) * s.KLoad * 1000 / s.D1));
        const double allow = s.SigmaHAllow;
        const bool underloaded = s.SigmaH < (kContactStressBand.low * Num(allow)).v;
        const bool overloaded = s.SigmaH > (kContactStressBand.high * Num(allow)).v;
        if (underloaded || overloaded) Warn(ui, text::kContactBand, false);
        // Below the band the teeth are safe, only the gear is larger than it needs to be.
        Conclude(ui, Verdict::ContactFatigue,
                 overloaded ? kNotSecured : (underloaded ? kSecuredUnderloaded : kSecured));

        Store<&S::SigmaHmax>(s, ui, Num(s.SigmaH) * Sqrt(Num(s.T2max) / s.T2));
        Conclude(ui, Verdict::ContactPeak, !(s.SigmaHmax > s.SigmaHmaxAllow));

        s.YF2 = BandValueBelow(kToothFormFactor, s.Zv2, kToothFormFactorAbove);
        Store<&S::SigmaF>(s, ui, 0.7 * Num(s.YF2) * s.Ft2 * s.KLoad / (Num(s.B2) * M));
        Conclude(ui, Verdict::BendingFatigue, !(s.SigmaF > s.SigmaFAllow));

        Store<&S::SigmaFmax>(s, ui, Num(s.SigmaF) * s.T2max / s.T2);
        Conclude(ui, Verdict::BendingPeak, !(s.SigmaFmax > s.SigmaFmaxAllow));

        Store<&S::FWorm>(s, ui, Sqrt(Num(s.Ft1) * s.Ft1 + Num(s.Fr) * s.Fr));
        Store<&S::I0>(s, ui, kPi * Power(s.Df1, 4) / 64);
        Store<&S::SupportSpan>(s, ui, 0.8 * Num(s.D2));
        Store<&S::Deflection>(s, ui, Power(s.SupportSpan, 3) * s.FWorm / (48 * Num(s.ESteel) * s.I0));
        Store<&S::DeflectionAllow>(s, ui, 0.01 * M);
        Conclude(ui, Verdict::Stiffness, !(s.Deflection > s.DeflectionAllow));

        s.HousingArea = BandValueUpTo(kHousingArea, s.Aw, kHousingAreaAbove);
        Store<&S::OilTemp>(s, ui,
                           (1 - Num(s.Efficiency)) * s.P1 * 1000 / (Num(s.HeatTransferCoef) * s.HousingArea) +
                               s.AmbientTemp);
        Conclude(ui, Verdict::Heat, !(s.OilTemp > kOilTempLimit));

        s.DaM2 = RoundHalfEven((Num(s.Da2) + 6 * M / (Num(s.Z1) + 2)).v);

        if (const std::string_view* scale = ProposedScale(s.DaM2 + 60, s.Aw + 60)) {
            ui.setText("ComboBox10", *scale);
        }

        for (auto command : {"Button1", "N8", "N4"}) ui.setEnabled(command, true);
        MakeChecks(s, ui);  // on the values the verification worked with
    });
}

}  // namespace tarnelo::calc
