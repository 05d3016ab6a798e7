// The verification of tab 4 (Button5Click): strength, stiffness, heat balance, scale.
//
// Contact and bending stresses at nominal and peak load, the stiffness of the worm, the heat
// balance of the housing, a verdict for each, and the drawing scale proposed for the wheel.
//
// Source: Dunaev & Lelikov, "Конструирование узлов и деталей машин": sH = 480 / d2 (T2 K 10^3 /
// d1)^(1/2), sF = 0.7 YF2 Ft2 K / (b2 m), worm deflection under the resultant force between
// supports 0.8 d2 apart, allowed 0.01 m; the heat balance in HeatBalance.h. Scales by GOST
// 2.302: the largest at which the views fit.
#include "HeatBalance.h"
#include "SheetScale.h"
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

void Conclude(const DesignState& s, UiPort& ui, Verdict verdict) {
    Conclude(ui, verdict, VerdictWord(s, verdict));
}

// A contact stress above its band, and what would carry it: the centre distance at which this
// gear's own proportions bring σH down to 1.03·[σ]H. With the module, the teeth and q kept, d1
// and d2 grow with aw, and σH = 480 / d2 · (T2 K 10^3 / d1)^(1/2) falls as aw^(-3/2); the next
// standard distance of the series is the one to pick (a larger Vs there may lower [σ]H again, so
// the verification after it decides).
std::string ContactRemedyText(const DesignState& s) {
    const double limit = RoundDecimals(kContactStressBand.high * s.SigmaHAllow, 3);
    const double needed = RoundDecimals((Num(s.Aw) * Power(Num(s.SigmaH) / limit, 2.0 / 3.0)).v, 1);
    std::string text = std::string(text::kContactBand) + " Контактне напруження σH = " +
                       NumberText(s.SigmaH) + " МПа більше за 1,03·[σ]H = " + NumberText(limit) +
                       " МПа: потрібна міжосьова відстань aw ≥ " + NumberText(needed) + " мм";
    for (std::string_view item : kCentreDistanceSeries) {
        if (ParseNumber(item).value_or(0) < needed) continue;
        return text + ". Виберіть " + std::string(item) +
               " мм у «Приймаємо aw» на вкладці 2 і повторіть розрахунок.";
    }
    return text + ", більша за стандартний ряд. Візьміть матеріал вінця з більшим [σ]H або "
                  "зменште навантаження.";
}

}  // namespace

std::string_view VerdictWord(const DesignState& s, Verdict verdict) {
    const VerdictLabel& label = VerdictLabelOf(verdict);
    switch (verdict) {
        case Verdict::ContactFatigue: {
            const double allow = s.SigmaHAllow;
            if (s.SigmaH > kContactStressBand.high * allow) return kNotSecured;
            // Below the band the teeth are safe, only the gear is larger than it needs to be.
            return s.SigmaH < kContactStressBand.low * allow ? kSecuredUnderloaded : kSecured;
        }
        case Verdict::ContactPeak: return s.SigmaHmax > s.SigmaHmaxAllow ? label.fails : label.holds;
        case Verdict::BendingFatigue: return s.SigmaF > s.SigmaFAllow ? label.fails : label.holds;
        case Verdict::BendingPeak: return s.SigmaFmax > s.SigmaFmaxAllow ? label.fails : label.holds;
        case Verdict::Stiffness: return s.Deflection > s.DeflectionAllow ? label.fails : label.holds;
        case Verdict::Heat: return s.OilTemp > kOilTempLimit ? label.fails : label.holds;
    }
    return {};
}

StepOutcome Button5Click(DesignState& s, UiPort& ui) {
    using S = DesignState;
    if (!ReadInRange(s, ui, "Edit7", kLoadFactorRange)) {
        return {false, "коефіцієнт навантаження K не прийнято"};
    }
    return RunStep(ui, [&] {
        const Num M = s.M;
        Store<&S::SigmaH>(s, ui, (480 / Num(s.D2)) * Sqrt(Num(s.T2) * s.KLoad * 1000 / s.D1));
        // Outside the band of the allowable stress, under or over, the message comes first.
        if (const std::string_view word = VerdictWord(s, Verdict::ContactFatigue); word == kNotSecured) {
            Warn(ui, ContactRemedyText(s), false);
        } else if (word != kSecured) {
            Warn(ui, text::kContactBand, false);
        }
        Conclude(s, ui, Verdict::ContactFatigue);

        Store<&S::SigmaHmax>(s, ui, Num(s.SigmaH) * Sqrt(Num(s.T2max) / s.T2));
        Conclude(s, ui, Verdict::ContactPeak);

        s.YF2 = BandValueBelow(kToothFormFactor, s.Zv2, kToothFormFactorAbove);
        Store<&S::SigmaF>(s, ui, 0.7 * Num(s.YF2) * s.Ft2 * s.KLoad / (Num(s.B2) * M));
        Conclude(s, ui, Verdict::BendingFatigue);

        Store<&S::SigmaFmax>(s, ui, Num(s.SigmaF) * s.T2max / s.T2);
        Conclude(s, ui, Verdict::BendingPeak);

        Store<&S::FWorm>(s, ui, Sqrt(Num(s.Ft1) * s.Ft1 + Num(s.Fr) * s.Fr));
        Store<&S::I0>(s, ui, kPi * Power(s.Df1, 4) / 64);
        Store<&S::SupportSpan>(s, ui, 0.8 * Num(s.D2));
        Store<&S::Deflection>(s, ui, Power(s.SupportSpan, 3) * s.FWorm / (48 * Num(s.ESteel) * s.I0));
        Store<&S::DeflectionAllow>(s, ui, 0.01 * M);
        Conclude(s, ui, Verdict::Stiffness);

        HeatBalance(s, ui);
        Conclude(s, ui, Verdict::Heat);
        // What would make a failed balance pass, under its verdict; the variant search, which
        // shows nothing, steps the centre distance and the cooling itself.
        s.Heat = {};
        if (!ui.quiet()) {
            s.Heat = FindHeatRemedies(s, ui);
            const std::string remedy = HeatRemedyText(s);
            ui.setText(kHeatRemedyLabel, remedy);
            ui.setVisible(kHeatRemedyLabel, !remedy.empty());
        }

        s.DaM2 = GreatestWheelDiameter(s);
        // The largest scale at which the drawing's views fit its sheet.
        if (const std::string_view scale = ProposedSheetScale(s); !scale.empty())
            ui.setText("ComboBox10", scale);

        for (auto command : {"Button1", "N8", "N4"}) ui.setEnabled(command, true);
        s.Verified = true;
        MakeChecks(s, ui);  // on the values the verification worked with
    });
}

}  // namespace tarnelo::calc
