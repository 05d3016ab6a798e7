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
    b.Result("Потужність на веденому валу", "P_{2} = P_{1}·η'",
             b.P(&S::P1) + "·" + b.P(&S::EfficiencyInput), b.V(&S::P2), "кВт");
    b.Result("Кутова швидкість веденого вала", "ω_{2} = ω_{1}/u", b.P(&S::W1) + "/" + b.P(&S::U),
             b.V(&S::W2), "рад/с");
    b.Result("Обертовий момент на валу черв'яка", "T_{1} = P_{1}·10^{3}/ω_{1}",
             b.P(&S::P1) + "·1000/" + b.P(&S::W1), b.V(&S::T1), "Н·м");
    b.Result("Обертовий момент на валу колеса", "T_{2} = P_{2}·10^{3}/ω_{2}",
             b.P(&S::P2) + "·1000/" + b.P(&S::W2), b.V(&S::T2), "Н·м");
    b.Result("Максимальний обертовий момент під час короткочасних перевантажень",
             "T_{2max} = p·T_{2}/100", b.P(&S::OverloadPercent) + "·" + b.P(&S::T2) + "/100",
             b.V(&S::T2max), "Н·м");
    const std::string factor = calc::NumberText(calc::kSlidingSpeedEstimateFactor);
    b.Result("Очікувана швидкість ковзання в зачепленні",
             "V_{s}' = " + factor + "·ω_{2}·u·T_{2}^{1/3}/10^{3}", factor + "·" + b.P(&S::W2) + "·" + b.P(&S::U) + "·" + b.P(&S::T2) + "^{1/3}/1000",
             b.V(&S::VsEstimate), "м/с");
    b.Result("Сумарне число циклів навантаження зубців колеса", "N_{Σ} = 1800·ω_{1}·L_{h}/(π·u)",
             "1800·" + b.P(&S::W1) + "·" + b.P(&S::Lh) + "/(π·" + b.P(&S::U) + ")", b.V(&S::NSum),
             "");
    b.Paragraph("Коефіцієнти еквівалентності для режиму навантаження «" + s.LoadModeName +
                "»: K_{FE} = " + b.V(&S::KFE) + ", K_{HE} = " + b.V(&S::KHE) + ".");
    b.Result("Еквівалентне число циклів при розрахунку на згин", "N_{FE} = K_{FE}·N_{Σ}",
             b.P(&S::KFE) + "·" + b.P(&S::NSum), b.V(&S::NFE2), "");
    b.Result("Еквівалентне число циклів при розрахунку на контактну витривалість",
             "N_{HE} = K_{HE}·N_{Σ}", b.P(&S::KHE) + "·" + b.P(&S::NSum), b.V(&S::NHE2), "");
}

}  // namespace tarnelo::report::note
