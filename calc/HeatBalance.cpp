// The heat balance of the gearbox and its remedies.
#include "HeatBalance.h"

#include "QuietForm.h"
#include "StepSupport.h"

namespace tarnelo::calc {
namespace {

// The oil may warm up to the limit from the ambient temperature: the heat the housing gives per
// degree must be the heat of the losses over this difference.
double Headroom(const DesignState& s) { return kOilTempLimit - s.AmbientTemp; }

// The heat of the losses, W.
Num LossHeat(const DesignState& s) { return (1 - Num(s.Efficiency)) * s.P1 * 1000; }

bool FanCounts(const DesignState& s) { return s.FanHeatTransferCoef > 0; }

// W/(m²·°C) of the housing's area as cooled: Kt (1 + psi) in still air, 0.65 (1 + psi) Kt +
// 0.35 Ktв with a fan.
Num CoefPerArea(const DesignState& s, bool fan) {
    if (fan && FanCounts(s)) {
        return kStillShare * (1 + Num(s.BaseHeatShare)) * s.HeatTransferCoef +
               kBlownShare * Num(s.FanHeatTransferCoef);
    }
    return Num(s.HeatTransferCoef) * (1 + Num(s.BaseHeatShare));
}

std::string Number(double value) { return NumberText(RoundDecimals(value, 3)); }

}  // namespace

Num HousingAreaOf(double aw) {
    return kHousingAreaFactor * Power(Num(aw) / 1000, kHousingAreaExponent);
}

double FanHeatTransferOf(double rpm) {
    if (rpm < kFanHeatTransfer.front().rpm) return 0;
    for (std::size_t i = 1; i < kFanHeatTransfer.size(); ++i) {
        const FanCoefRow& low = kFanHeatTransfer[i - 1];
        const FanCoefRow& high = kFanHeatTransfer[i];
        if (rpm <= high.rpm) return low.coef + (high.coef - low.coef) * (rpm - low.rpm) / (high.rpm - low.rpm);
    }
    return kFanHeatTransfer.back().coef;
}

Num OilTemperatureOf(const DesignState& s, bool fan, double finFactor) {
    if (fan && FanCounts(s)) {
        return (1 - Num(s.Efficiency)) * s.P1 * 1000 /
                   ((kStillShare * (1 + Num(s.BaseHeatShare)) * s.HeatTransferCoef +
                     kBlownShare * Num(s.FanHeatTransferCoef)) *
                    s.HousingArea * finFactor) +
               s.AmbientTemp;
    }
    return (1 - Num(s.Efficiency)) * s.P1 * 1000 /
               (Num(s.HeatTransferCoef) * s.HousingArea * finFactor * (1 + Num(s.BaseHeatShare))) +
           s.AmbientTemp;
}

void HeatBalance(DesignState& s, UiPort& ui) {
    using S = DesignState;
    // Stored for the note, the report and the remedies; the tab shows the oil temperature.
    s.HousingArea = RoundDecimals(HousingAreaOf(s.Aw).v, 3);
    s.WormSpeed = RoundDecimals((30 * Num(s.W1) / kPi).v, 3);
    s.FanHeatTransferCoef = RoundDecimals(s.Fan ? FanHeatTransferOf(s.WormSpeed) : 0.0, 3);
    if (s.Fan && !FanCounts(s)) {
        Warn(ui,
             "Вентилятор на валу черв'яка при n1 = " + NumberText(s.WormSpeed) + " хв⁻¹ не враховано: "
             "обдув діє від " + NumberText(kFanHeatTransfer.front().rpm) + " хв⁻¹",
             false);
    }
    Store<&S::OilTemp>(s, ui, OilTemperatureOf(s, s.Fan != 0, s.FinAreaFactor));
}

HeatRemedies FindHeatRemedies(const DesignState& s, const UiPort& ui) {
    HeatRemedies r;
    r.computed = true;
    r.fanCounted = FanHeatTransferOf(s.WormSpeed) > 0;
    DesignState fanned = s;
    fanned.FanHeatTransferCoef = FanHeatTransferOf(s.WormSpeed);
    if (r.fanCounted) r.oilTempWithFan = RoundDecimals(OilTemperatureOf(fanned, true, s.FinAreaFactor).v, 3);

    const double headroom = Headroom(s);
    const bool fan = s.Fan != 0;
    const Num heat = LossHeat(s);
    if (headroom > 0) {
        const Num perArea = CoefPerArea(s, fan);
        if (perArea.v > 0 && s.FinAreaFactor > 0) {
            r.areaNeeded = RoundDecimals((heat / (perArea * s.FinAreaFactor * headroom)).v, 3);
        }
        const Num area = Num(s.HousingArea) * s.FinAreaFactor * headroom;
        if (area.v > 0) {
            // The Kt of the still part that, with the fan's share as it is, carries the heat away.
            Num coef = fan && FanCounts(s)
                           ? (heat / area - kBlownShare * Num(s.FanHeatTransferCoef)) /
                                 (kStillShare * (1 + Num(s.BaseHeatShare)))
                           : heat / (area * (1 + Num(s.BaseHeatShare)));
            r.coefNeeded = coef.v > 0 ? RoundDecimals(coef.v, 3) : 0;
        }
    }
    const Num given = CoefPerArea(s, fan) * s.HousingArea * s.FinAreaFactor * headroom;
    const Num coil = heat - given;
    r.coilHeat = coil.v > 0 ? RoundDecimals(coil.v, 3) : 0;

    // The smallest standard centre distance from the gear's own on that passes, run as the user
    // would run it: the centre distance picked, the sizing and the verification.
    QuietForm quiet(ui);
    for (std::string_view item : kCentreDistanceSeries) {
        const double aw = ParseNumber(item).value_or(0);
        if (aw < s.Aw || (r.awBare > 0 && r.awFan > 0)) continue;
        DesignState work = s;
        work.AwPick = aw;
        quiet.ClearRecords();
        if (!Button6Click(work, quiet).ok || work.X < kToolShiftRange.low || work.X > kToolShiftRange.high) continue;
        if (!Button5Click(work, quiet).ok) continue;
        work.FanHeatTransferCoef = FanHeatTransferOf(work.WormSpeed);
        const double bare = RoundDecimals(OilTemperatureOf(work, false, s.FinAreaFactor).v, 3);
        if (r.awBare == 0 && !(bare > kOilTempLimit)) r.awBare = work.Aw;
        if (r.fanCounted && r.awFan == 0) {
            const double blown = RoundDecimals(OilTemperatureOf(work, true, s.FinAreaFactor).v, 3);
            if (!(blown > kOilTempLimit)) r.awFan = work.Aw;
        }
    }
    return r;
}

std::string HeatRemedyText(const DesignState& s) {
    const HeatRemedies& r = s.Heat;
    if (!r.computed || !(s.OilTemp > kOilTempLimit)) return {};
    std::string text = "Щоб умова виконувалась (tм ≤ " + NumberText(kOilTempLimit) + " °C):";
    if (Headroom(s) <= 0) {
        text += "\n– температура середовища " + NumberText(s.AmbientTemp) +
                " °C не нижча за межу: потрібне примусове охолодження мастила";
    } else {
        text += "\n– площа охолодження корпусу A ≥ " + Number(r.areaNeeded) + " м² (зараз " +
                NumberText(s.HousingArea) + " м²)";
        if (r.coefNeeded > 0) {
            text += " або коефіцієнт тепловіддачі Kt ≥ " + Number(r.coefNeeded) + " Вт/(м²·°C)";
            if (r.coefNeeded > kHeatTransferCoefRange.high) {
                text += " (корпус без обдуву дає до " + NumberText(kHeatTransferCoefRange.high) + ")";
            }
        }
    }
    if (!s.Fan) {
        if (r.fanCounted) {
            text += "\n– з вентилятором на валу черв'яка tм = " + NumberText(r.oilTempWithFan) + " °C: " +
                    (r.oilTempWithFan > kOilTempLimit ? "вентилятора замало" : "вентилятора достатньо");
        } else {
            text += "\n– вентилятор на валу черв'яка не допоможе: n1 = " + NumberText(s.WormSpeed) +
                    " хв⁻¹, обдув діє від " + NumberText(kFanHeatTransfer.front().rpm) + " хв⁻¹";
        }
    }
    auto aw = [](double value) { return value > 0 ? NumberText(value) + " мм" : std::string("немає в ряді"); };
    text += "\n– найменша стандартна aw, за якої умова виконується: без вентилятора " + aw(r.awBare);
    if (r.fanCounted) text += ", з вентилятором " + aw(r.awFan);
    text += "\n– або змійовик з охолоджувальною водою в мастильній ванні, що відводить " +
            Number(r.coilHeat) + " Вт";
    return text;
}

}  // namespace tarnelo::calc
