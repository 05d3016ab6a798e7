// The note's section on the worm's preliminary shaft and the two drawings of the pair.
#include <string>

#include "NoteBuilder.h"
#include "calc/CheckedMath.h"
#include "calc/NumberForms.h"
#include "calc/WormShaft.h"

namespace tarnelo::report::note {

// The sizes are those the worm's drawing takes when tab 5 gives none of its own.
void WormShaftAndDrawings(NoteBuilder& b, const DesignState& s) {
    b.Section("Попередній розрахунок вала черв'яка і креслення");
    calc::WormShaft w;
    try {
        w = calc::ComputeWormShaft(s);
    } catch (const calc::CalcError& e) {
        b.Verdict(std::string("Вал черв'яка не побудовано: ") + e.what());
        return;
    }
    const std::string tau = calc::NumberText(w.AllowableShear);
    using calc::Num;
    const Num end = calc::Power(Num(s.T1) * 1000 / (0.2 * Num(w.AllowableShear)), 1.0 / 3);
    b.Result("Діаметр вихідного кінця вала за крученням ([τ]_{к} = " + tau + " МПа)",
             "d ≥ (T_{1}·10^{3}/(0,2·[τ]_{к}))^{1/3}",
             "(" + b.P(&S::T1) + "·1000/(0,2·" + tau + "))^{1/3}",
             calc::NumberText(calc::RoundDecimals(end.v, 3)), "мм");
    b.Paragraph("Прийнято за ГОСТ 6636 (ряд Ra40) d = " + calc::NumberText(w.EndDiameter) +
                " мм, довжина кінця l = 1,5·d = " + calc::NumberText(w.EndLength) +
                " мм; шпонка за ГОСТ 23360 " + calc::NumberText(w.KeyWidth) + "×" +
                calc::NumberText(w.KeyHeight) + "×" + calc::NumberText(w.KeyLength) +
                ", глибина паза вала t_{1} = " + calc::NumberText(w.KeyDepth) + " мм.");
    b.Paragraph("Діаметр цапф під підшипники d_{п} ≥ d + 2t, кратний 5: d_{п} = " +
                calc::NumberText(w.JournalDiameter) + " мм; діаметр буртів d_{бп} ≥ d_{п} + 3r: d_{бп} = " +
                calc::NumberText(w.CollarDiameter) + " мм; довжина буртів між підшипниками і "
                "нарізкою l_{бп} = " + calc::NumberText(w.CollarLength) +
                " мм; загальна довжина черв'яка L = " + calc::NumberText(w.TotalLength) + " мм.");
    b.Paragraph("Розміри вала, задані на вкладці «Креслення», замінюють обчислені.");
    const std::string code = Trimmed(s.StampDocumentCode);
    const std::string worm = calc::WormDesignation(s.StampDocumentCode);
    b.Paragraph("Креслення пари: колесо черв'ячне" + (code.empty() ? "" : " " + code) +
                " (аркуш A2) і черв'як" + (worm.empty() ? "" : " " + worm) + " (аркуш A3).");
}

}  // namespace tarnelo::report::note
