// Geometry of worm and wheel, lead angle, sliding speed, efficiency and mesh forces (tab 3).
//
// The second half of the sizing run, ending with the design checks; ComputeGeometry runs it
// alone.
//
// Source: GOST 19650 worm geometry (d1 = q m, d2 = z2 m, tip and root diameters with the tool
// shift x, profile angle 20°); Dunaev & Lelikov for the rim width by thread count;
// Chernavsky et al. for the worm length by thread count and shift with the grinding allowance,
// the rim width's limit
// b2 <= 0.75 da1 (0.67 da1 for four threads) and the efficiency eta = 0.95 tg(y) / tg(y + phi')
// with the reduced friction angle at the actual Vs.
#include "StepSupport.h"

namespace tarnelo::calc {

void Geometry(DesignState& s, UiPort& ui) {
    using S = DesignState;
    const Num M = s.M;
    Store<&S::D1>(s, ui, M * s.QAccepted);
    Store<&S::D2>(s, ui, M * s.Z2);
    Store<&S::Da1>(s, ui, 2 * M + s.D1);
    Store<&S::Da2>(s, ui, 2 * M * (1 + Num(s.X)) + s.D2);
    Store<&S::Df1>(s, ui, Num(s.D1) - 2.4 * M);
    // A tool shift moves the whole tooth: the root rises with the tip, the depth stays 2.2 m.
    Store<&S::Df2>(s, ui, Num(s.D2) - 2 * M * (1.2 - Num(s.X)));
    // The shift brings the gear to the accepted standard distance.
    Store<&S::Aw>(s, ui, (Num(s.D1) + s.D2) / 2 + Num(s.X) * M);
    for (const ThreadCountRow& row : kRimWidthAndWormLength) {
        if (s.Z1 < row.threadsFrom || s.Z1 > row.threadsTo) continue;
        // The rim is no wider than the worm's threads embrace: of the width by the centre
        // distance and the limit by the worm's tip diameter the smaller, and the limit rounded
        // down, so that the rim never breaks the check it is measured against.
        const Num byAw = row.rimWidthPerAw * Num(s.Aw);
        const Num byTip = row.maxRimWidthPerTip * Num(s.Da1);
        ShownNumber b2 = RoundDecimalsShown((byTip.v < byAw.v ? byTip : byAw).v, 3);
        if (b2.value > byTip.v) b2 = RoundedDown(byTip.v, 3);
        StoreShown<&S::B2>(s, ui, b2);
        const WormLengthFactors length = WormLengthFor(s.Z1, s.X, s.Z2);
        Store<&S::B1>(s, ui, (length.perTooth * Num(s.Z2) + length.base) * M + GrindingAllowance(s.M));
        break;
    }
    Store<&S::Ha>(s, ui, M);
    Store<&S::Hf>(s, ui, 1.2 * M);
    Store<&S::H>(s, ui, 2.2 * M);
    Store<&S::S>(s, ui, (kPi / 2) * M);
    Store<&S::TanGamma>(s, ui, Num(s.Z1) / s.QAccepted);
    Store<&S::Gamma>(s, ui, Atan(s.TanGamma) * 180 / kPi);
    const Num gammaRad = Num(s.Gamma) * kPi / 180;
    const Num cosGamma = Cos(gammaRad);
    Store<&S::Vs>(s, ui, 0.5 * Num(s.W1) * s.D1 / (1000 * cosGamma));
    Store<&S::Zv2>(s, ui, Num(s.Z2) / Power(cosGamma, 3));
    // The efficiency by the lead angle and the friction angle at the actual sliding speed.
    const double frictionAngle = ReducedFrictionAngle(s.Vs, MaterialOf(s));
    Store<&S::Efficiency>(s, ui, Checked(MeshEfficiency(s.Gamma, frictionAngle)));
    Store<&S::Ft2>(s, ui, 2 * Num(s.T2) * 1000 / s.D2);
    Store<&S::Ft1>(s, ui, 2 * Num(s.T1) * 1000 / s.D1);
    // The radial force is kept unrounded; only its label shows it rounded.
    s.Fr = (Num(s.Ft2) * Tan(20 * kPi / 180)).v;
    ShowRounded<&S::Fr>(s, ui);
    Store<&S::V2>(s, ui, 0.5 * Num(s.W2) * s.D2 / 1000);
    AllowableContactAtActualSpeed(s, ui);

    if (!ui.quiet()) ui.setText("Edit27", RimMaterialText(s.WheelMaterial));  // the title block's material
    ui.setEnabled("Button5", true);
    s.Sized = true;
    MakeChecks(s, ui);
}

StepOutcome ComputeGeometry(DesignState& s, UiPort& ui) {
    return RunStep(ui, [&] { Geometry(s, ui); });
}

}  // namespace tarnelo::calc
