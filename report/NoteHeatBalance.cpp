// The note's section on the heat balance of the housing.
#include <cmath>
#include <string>

#include "NoteBuilder.h"
#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/DesignTables.h"
#include "calc/HeatBalance.h"
#include "calc/NumberForms.h"
#include "calc/ResultLabels.h"
#include "calc/Steps.h"

namespace tarnelo::report::note {

void HeatBalance(NoteBuilder& b, const DesignState& s) {
    b.Section("Тепловий розрахунок передачі");
    b.Result(&S::HousingArea, "12·a_{w}^{1,7}", "12·(" + b.P(&S::Aw) + "/1000)^{1,7}");
    const std::string cooling = "ψ = " + b.V(&S::BaseHeatShare) +
                                " (частка тепла через основу), k_{р} = " + b.V(&S::FinAreaFactor) +
                                " (ребра корпусу)";
    b.Result("Частота обертання черв'яка", "n_{1} = 30·ω_{1}/π", "30·" + b.P(&S::W1) + "/π",
             b.V(&S::WormSpeed), "хв^{−1}");
    if (s.Fan && s.FanHeatTransferCoef > 0) {
        b.Paragraph("Корпус обдуває вентилятор на валу черв'яка; " + cooling + ".");
        b.Paragraph("Коефіцієнт тепловіддачі обдуваної частини корпусу за n_{1}: K_{tв} = " +
                    b.V(&S::FanHeatTransferCoef) + " Вт/(м^{2}·°C).");
        b.Result(&S::OilTemp,
                 "(1 − η)·P_{1}·10^{3}/((0,65·(1 + ψ)·K_{t} + 0,35·K_{tв})·A·k_{р}) + t_{0}",
                 "(1 − " + b.P(&S::Efficiency) + ")·" + b.P(&S::P1) + "·1000/((0,65·(1 + " +
                     b.P(&S::BaseHeatShare) + ")·" + b.P(&S::HeatTransferCoef) + " + 0,35·" +
                     b.P(&S::FanHeatTransferCoef) + ")·" + b.P(&S::HousingArea) + "·" +
                     b.P(&S::FinAreaFactor) + ") + " + b.P(&S::AmbientTemp));
    } else {
        b.Paragraph("Корпус без обдуву; " + cooling + ".");
        b.Result(&S::OilTemp, "(1 − η)·P_{1}·10^{3}/(K_{t}·A·k_{р}·(1 + ψ)) + t_{0}",
                 "(1 − " + b.P(&S::Efficiency) + ")·" + b.P(&S::P1) + "·1000/(" +
                     b.P(&S::HeatTransferCoef) + "·" + b.P(&S::HousingArea) + "·" +
                     b.P(&S::FinAreaFactor) + "·(1 + " + b.P(&S::BaseHeatShare) + ")) + " +
                     b.P(&S::AmbientTemp));
    }
    b.Paragraph("Умова: " +
                Compared("t_{м} = " + b.V(&S::OilTemp), !(s.OilTemp > calc::kOilTempLimit),
                         "[t_{м}] = " + calc::NumberText(calc::kOilTempLimit)) +
                " °C.");
    Conclusion(b, s, calc::Verdict::Heat);
    // What would make a failed balance pass, as the window says it under the verdict.
    const std::string remedy = calc::HeatRemedyText(s);
    std::size_t start = 0;
    while (start < remedy.size()) {
        std::size_t end = remedy.find('\n', start);
        if (end == std::string::npos) end = remedy.size();
        b.Paragraph(remedy.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace tarnelo::report::note
