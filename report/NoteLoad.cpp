// The note's section on the load: powers, speeds, torques, the expected sliding speed and the
// load cycles.
#include <cmath>
#include <string>

#include "NoteBuilder.h"
#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/DesignTables.h"
#include "calc/NumberForms.h"
#include "calc/ResultLabels.h"
#include "calc/Steps.h"

namespace tarnelo::report::note {

void LoadParameters(NoteBuilder& b, const DesignState& s) {
    b.Section("Параметри навантаження");
    b.Result(&S::P2, "P_{1}·η'", b.P(&S::P1) + "·" + b.P(&S::EfficiencyInput));
    b.Result(&S::W2, "ω_{1}/u", b.P(&S::W1) + "/" + b.P(&S::U));
    b.Result(&S::T1, "P_{1}·10^{3}/ω_{1}", b.P(&S::P1) + "·1000/" + b.P(&S::W1));
    b.Result(&S::T2, "P_{2}·10^{3}/ω_{2}", b.P(&S::P2) + "·1000/" + b.P(&S::W2));
    b.Result(&S::T2max, "p·T_{2}/100", b.P(&S::OverloadPercent) + "·" + b.P(&S::T2) + "/100");
    const std::string factor = calc::NumberText(calc::kSlidingSpeedEstimateFactor);
    b.Result(&S::VsEstimate, factor + "·ω_{2}·u·T_{2}^{1/3}/10^{3}",
             factor + "·" + b.P(&S::W2) + "·" + b.P(&S::U) + "·" + b.P(&S::T2) + "^{1/3}/1000");
    b.Result(&S::NSum, "1800·ω_{1}·L_{h}/(π·u)",
             "1800·" + b.P(&S::W1) + "·" + b.P(&S::Lh) + "/(π·" + b.P(&S::U) + ")");
    b.Paragraph("Коефіцієнти еквівалентності для режиму навантаження «" + s.LoadModeName +
                "»: K_{FE} = " + b.V(&S::KFE) + ", K_{HE} = " + b.V(&S::KHE) + ".");
    b.Result(&S::NFE2, "K_{FE}·N_{Σ}", b.P(&S::KFE) + "·" + b.P(&S::NSum));
    b.Result(&S::NHE2, "K_{HE}·N_{Σ}", b.P(&S::KHE) + "·" + b.P(&S::NSum));
}

}  // namespace tarnelo::report::note
