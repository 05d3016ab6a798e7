// The load step of tab 1 (Button4Click).
//
// Power, speed and torques of the driven shaft, the peak torque, the expected sliding speed and
// the load cycles; then the rim grades of its speed band, replacing a grade shown that the band
// does not offer.
//
// Source: the worm-gear chapter of Dunaev & Lelikov, "Конструирование узлов и деталей машин":
// expected sliding speed Vs = 4.3 w2 u T2^(1/3) / 1000, equivalent cycles N = K * Nsum.
#include "FormDefaults.h"
#include "StepSupport.h"

namespace tarnelo::calc {

StepOutcome Button4Click(DesignState& s, UiPort& ui) {
    using S = DesignState;
    return RunStep(ui, [&] {
        const Num P1 = s.P1, W1 = s.W1, U = s.U;
        Store<&S::P2>(s, ui, P1 * s.EfficiencyInput);
        Store<&S::W2>(s, ui, W1 / U);
        Store<&S::T1>(s, ui, P1 * 1000 / W1);
        Store<&S::T2>(s, ui, Num(s.P2) * 1000 / s.W2);
        Show<&S::OverloadPercent>(s, ui);  // in the sentence of T2max: "перевантажень до 150 %"
        Store<&S::T2max>(s, ui, Num(s.OverloadPercent) * s.T2 / 100);
        Store<&S::VsEstimate>(s, ui, kSlidingSpeedEstimateFactor * Num(s.W2) * U * Power(s.T2, 1.0 / 3.0) / 1000);
        s.NSum = (1800 * W1 * s.Lh / (kPi * U)).v;
        Show<&S::KFE>(s, ui);
        Store<&S::NFE2>(s, ui, Num(s.KFE) * s.NSum);
        Show<&S::KHE>(s, ui);
        Store<&S::NHE2>(s, ui, Num(s.KHE) * s.NSum);

        const SpeedBand band = SpeedBandOf(s.VsEstimate);
        const auto offered = RimGradesOf(band);
        ui.setItems("ComboBox5", {std::string(offered[0]), std::string(offered[1])});
        // The grade shown must be one of the band's: the allowable stresses follow the band, so
        // a grade left from another band would be rated by formulas that do not hold for it (a
        // tin-free bronze at a high speed by 0.8 sB Cv, three times its seizure limit).
        const std::string shown = ui.text("ComboBox5");
        if (shown != offered[0] && shown != offered[1]) {
            ui.setText("ComboBox5", offered[0]);
            ComboBox5Change(s, ui);
            Warn(ui,
                 "Матеріал вінця «" + shown + "» замінено на «" + std::string(offered[0]) +
                     "»: при швидкості ковзання " + SlidingSpeedText(s.VsEstimate) + " придатні лише " +
                     std::string(offered[0]) + " і " + std::string(offered[1]) + ".",
                 false);
        }
        if (band == SpeedBand::Low) {
            s.SigmaT = 0;  // cast iron has no yield strength
            ShowYieldStrength(s, ui);
        } else if (band == SpeedBand::High) {
            for (auto control : kWearCoefRow) ui.setVisible(control, true);
        }
        ui.setEnabled("Button6", true);
        s.Loaded = true;
    });
}

}  // namespace tarnelo::calc
