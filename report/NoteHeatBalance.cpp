// The note's section on the heat balance of the housing.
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

void HeatBalance(NoteBuilder& b, const DesignState& s) {
    b.Section("Тепловий розрахунок передачі");
    b.Paragraph("Площа поверхні охолодження корпусу за міжосьовою відстанню a_{w} = " +
                b.V(&S::Aw) + " мм: A = " + b.V(&S::HousingArea) + " м^{2}.");
    b.Result("Температура мастила", "t_{м} = (1 − η)·P_{1}·10^{3}/(K_{t}·A) + t_{0}",
             "(1 − " + b.P(&S::Efficiency) + ")·" + b.P(&S::P1) + "·1000/(" +
                 b.P(&S::HeatTransferCoef) + "·" + b.P(&S::HousingArea) + ") + " +
                 b.P(&S::AmbientTemp),
             b.V(&S::OilTemp), "°C");
    b.Paragraph("Умова: " +
                Compared("t_{м} = " + b.V(&S::OilTemp), !(s.OilTemp > calc::kOilTempLimit),
                         "[t_{м}] = " + calc::NumberText(calc::kOilTempLimit)) +
                " °C.");
    Conclusion(b, s, calc::Verdict::Heat);
}

}  // namespace tarnelo::report::note
