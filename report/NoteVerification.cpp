// The note's sections on the verification of the teeth and the worm, and the design checks.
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

void Conclusion(NoteBuilder& b, const DesignState& s, calc::Verdict verdict) {
    const calc::VerdictLabel& label = calc::VerdictLabelOf(verdict);
    b.Verdict("Висновок: " + std::string(label.prefix) +
              std::string(calc::VerdictWord(s, verdict)) + ".");
}

std::string Compared(const std::string& left, bool holds, const std::string& right) {
    return left + (holds ? " ≤ " : " > ") + right;
}

void Verification(NoteBuilder& b, const DesignState& s) {
    b.Section("Перевірочний розрахунок зубців колеса");
    const std::string k = b.P(&S::KLoad);
    b.Result(
        &S::SigmaH, "(480/d_{2})·(T_{2}·K·10^{3}/d_{1})^{1/2}",
        "(480/" + b.P(&S::D2) + ")·(" + b.P(&S::T2) + "·" + k + "·1000/" + b.P(&S::D1) + ")^{1/2}");
    const double low = calc::kContactStressBand.low * s.SigmaHAllow;
    const double high = calc::kContactStressBand.high * s.SigmaHAllow;
    b.Paragraph("Умова: 0,85·[σ]_{H} ≤ σ_{H} ≤ 1,03·[σ]_{H}, тобто " +
                calc::NumberText(calc::RoundDecimals(low, 3)) + " ≤ σ_{H} ≤ " +
                calc::NumberText(calc::RoundDecimals(high, 3)) +
                " МПа; σ_{H} = " + b.V(&S::SigmaH) + " МПа.");
    Conclusion(b, s, calc::Verdict::ContactFatigue);

    b.Result(&S::SigmaHmax, "σ_{H}·(T_{2max}/T_{2})^{1/2}",
             b.P(&S::SigmaH) + "·(" + b.P(&S::T2max) + "/" + b.P(&S::T2) + ")^{1/2}");
    b.Paragraph("Умова: " +
                Compared("σ_{Hmax} = " + b.V(&S::SigmaHmax), !(s.SigmaHmax > s.SigmaHmaxAllow),
                         "[σ]_{Hmax} = " + b.V(&S::SigmaHmaxAllow)) +
                " МПа.");
    Conclusion(b, s, calc::Verdict::ContactPeak);

    b.Paragraph("Коефіцієнт форми зуба колеса за еквівалентним числом зубців z_{v2} = " +
                b.V(&S::Zv2) + ": Y_{F2} = " + b.V(&S::YF2) + ".");
    b.Result(&S::SigmaF, "0,7·Y_{F2}·F_{t2}·K/(b_{2}·m)",
             "0,7·" + b.P(&S::YF2) + "·" + b.P(&S::Ft2) + "·" + k + "/(" + b.P(&S::B2) + "·" +
                 b.P(&S::M) + ")");
    b.Paragraph("Умова: " +
                Compared("σ_{F} = " + b.V(&S::SigmaF), !(s.SigmaF > s.SigmaFAllow),
                         "[σ]_{F} = " + b.V(&S::SigmaFAllow)) +
                " МПа.");
    Conclusion(b, s, calc::Verdict::BendingFatigue);

    b.Result(&S::SigmaFmax, "σ_{F}·T_{2max}/T_{2}",
             b.P(&S::SigmaF) + "·" + b.P(&S::T2max) + "/" + b.P(&S::T2));
    b.Paragraph("Умова: " +
                Compared("σ_{Fmax} = " + b.V(&S::SigmaFmax), !(s.SigmaFmax > s.SigmaFmaxAllow),
                         "[σ]_{Fmax} = " + b.V(&S::SigmaFmaxAllow)) +
                " МПа.");
    Conclusion(b, s, calc::Verdict::BendingPeak);

    b.Paragraph("Перевірка черв'яка на жорсткість.", true);
    b.Result(&S::FWorm, "(F_{t1}^{2} + F_{r}^{2})^{1/2}",
             "(" + b.P(&S::Ft1) + "^{2} + " + b.P(&S::Fr) + "^{2})^{1/2}");
    b.Result(&S::I0, "π·d_{f1}^{4}/64", "π·" + b.P(&S::Df1) + "^{4}/64");
    b.Result(&S::SupportSpan, "0,8·d_{2}", "0,8·" + b.P(&S::D2));
    b.Result(&S::Deflection, "l^{3}·F/(48·E·I_{0})",
             b.P(&S::SupportSpan) + "^{3}·" + b.P(&S::FWorm) + "/(48·" + b.P(&S::ESteel) + "·" +
                 b.P(&S::I0) + ")");
    b.Result(&S::DeflectionAllow, "0,01·m", "0,01·" + b.P(&S::M));
    b.Paragraph("Умова: " +
                Compared("y = " + b.V(&S::Deflection), !(s.Deflection > s.DeflectionAllow),
                         "[y] = " + b.V(&S::DeflectionAllow)) +
                " мм.");
    Conclusion(b, s, calc::Verdict::Stiffness);

    b.Result(&S::DaM2, "d_{a2} + 6·m/(z_{1} + 2)",
             b.P(&S::Da2) + " + 6·" + b.P(&S::M) + "/(" + b.I(&S::Z1) + " + 2)",
             "(округлено до цілого)");
}

void DesignChecks(NoteBuilder& b, const DesignState& s) {
    b.Section("Конструктивні перевірки");
    b.Paragraph(
        "Геометрію передачі перевірено за умовами навчальних посібників [1, 2] і ГОСТ 2144 [3].");
    int n = 0;
    for (const calc::DesignCheck& check : s.Checks) {
        b.Paragraph(std::to_string(++n) + ") " + std::string(calc::CheckName(check.kind)) + ": " +
                        calc::CheckValueText(check) + ", умова " + calc::CheckLimitText(check) +
                        ".",
                    true);
        if (check.kind == calc::CheckKind::SelfLocking) {
            b.Verdict("Висновок (довідково): " + calc::CheckText(check));
        } else {
            b.Verdict("Висновок: умова " + std::string(calc::CheckVerdict(check)) + ". " +
                      calc::CheckText(check));
        }
    }
}

}  // namespace tarnelo::report::note
