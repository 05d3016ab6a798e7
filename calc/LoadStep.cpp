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
        std::vector<std::string> items;
        for (std::string_view grade : RimGradesFor(band)) items.emplace_back(grade);
        ui.setItems("ComboBox5", items);
        // The load step proposes the band's own grades: one of another band shown gives way to
        // the band's first (a tin-free bronze left at a high speed would seize). A grade of a
        // faster band may be picked afterwards from the list: it is rated by its own formulas.
        const std::string shown = ui.text("ComboBox5");
        if (shown != offered[0] && shown != offered[1]) {
            ui.setText("ComboBox5", offered[0]);
            ComboBox5Change(s, ui);
            Warn(ui,
                 "Матеріал вінця «" + shown + "» замінено на «" + std::string(offered[0]) +
                     "»: при швидкості ковзання " + SlidingSpeedText(s.VsEstimate) + " метод пропонує " +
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
