// The note's sections on the sizing, the geometry, and the sliding speed, efficiency and forces
// of the mesh.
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

void Sizing(NoteBuilder& b, const DesignState& s) {
    b.Section("Проектний розрахунок передачі");
    const std::string factor = calc::NumberText(calc::kCentreDistanceFactor);
    b.Result("Мінімальна міжосьова відстань з умови контактної витривалості",
             "a_{w min} = " + factor + "·(10^{3}·T_{2}/[σ]_{H}^{2})^{1/3}",
             factor + "·(1000·" + b.P(&S::T2) + "/" + b.P(&S::SigmaHAllowEstimate) + "^{2})^{1/3}", b.V(&S::AwMin),
             "мм");
    const std::string lastAw(calc::kCentreDistanceSeries.back());
    if (s.AwMin > calc::ParseNumber(lastAw).value_or(0)) {
        b.Paragraph(
            "Мінімальна міжосьова відстань перевищує найбільше значення стандартного ряду (ГОСТ "
            "2144); "
            "приймаємо найбільше: a_{w} = " +
            b.V(&S::AwStd) + " мм.");
    } else {
        b.Paragraph("За стандартним рядом (ГОСТ 2144) приймаємо a_{w} = " + b.V(&S::AwStd) +
                    " мм.");
    }
    b.Result("Розрахунковий модуль", "m = k_{m}·a_{w}/z_{2}",
             b.P(&S::ModuleCoef) + "·" + b.P(&S::AwStd) + "/" + Put(s.Z2ForModule), b.V(&S::MCalc),
             "мм");
    const std::string lastModule(calc::kModuleSeries.back());
    if (s.MCalc > calc::ParseNumber(lastModule).value_or(0)) {
        b.Paragraph(
            "Розрахунковий модуль перевищує найбільше значення стандартного ряду; приймаємо m = " +
            b.V(&S::M) + " мм.");
    } else {
        b.Paragraph("За стандартним рядом (ГОСТ 2144) приймаємо модуль m = " + b.V(&S::M) + " мм.");
    }
    b.Result("Число зубців колеса (ціле)", "z_{2} = z_{1}·u", b.I(&S::Z1) + "·" + b.P(&S::U),
             b.V(&S::Z2), "");
    const std::string perTooth = calc::NumberText(calc::kMinWormCoefPerTooth);
    b.Result("Мінімальний коефіцієнт діаметра черв'яка", "q_{min} = " + perTooth + "·z_{2}",
             perTooth + "·" + b.P(&S::Z2), b.V(&S::QMin), "");
    b.Paragraph("Приймаємо коефіцієнт діаметра черв'яка q = " + b.V(&S::QAccepted) + ".");
    b.Result("Фактичне передаточне число", "u_{ф} = z_{2}/z_{1}", b.P(&S::Z2) + "/" + b.I(&S::Z1),
             b.V(&S::UActual), "");
    b.Result("Коефіцієнт зміщення інструмента", "x = a_{w}/m − (z_{2} + q)/2",
             b.P(&S::AwStd) + "/" + b.P(&S::M) + " − (" + b.P(&S::Z2) + " + " + b.P(&S::QAccepted) +
                 ")/2",
             b.V(&S::X), "");
    if (s.X < calc::kToolShiftRange.low || s.X > calc::kToolShiftRange.high) {
        b.Verdict(
            "Коефіцієнт зміщення поза межами від −1 до 1: колесо не можна нарізати стандартним "
            "інструментом, слід змінити q або z₂.");
    }
}

void Geometry(NoteBuilder& b, const DesignState& s) {
    b.Section("Геометричні параметри черв'яка і колеса");
    const std::string m = b.P(&S::M), x = b.P(&S::X);
    b.Result("Ділильний діаметр черв'яка", "d_{1} = m·q", m + "·" + b.P(&S::QAccepted), b.V(&S::D1),
             "мм");
    b.Result("Ділильний діаметр колеса", "d_{2} = m·z_{2}", m + "·" + b.P(&S::Z2), b.V(&S::D2),
             "мм");
    b.Result("Діаметр вершин витків черв'яка", "d_{a1} = d_{1} + 2·m", b.P(&S::D1) + " + 2·" + m,
             b.V(&S::Da1), "мм");
    b.Result("Діаметр вершин зубців колеса", "d_{a2} = d_{2} + 2·m·(1 + x)",
             b.P(&S::D2) + " + 2·" + m + "·(1 + " + x + ")", b.V(&S::Da2), "мм");
    b.Result("Діаметр западин витків черв'яка", "d_{f1} = d_{1} − 2,4·m",
             b.P(&S::D1) + " − 2,4·" + m, b.V(&S::Df1), "мм");
    b.Result("Діаметр западин зубців колеса", "d_{f2} = d_{2} − 2·m·(1,2 − x)",
             b.P(&S::D2) + " − 2·" + m + "·(1,2 − " + x + ")", b.V(&S::Df2), "мм");
    b.Result("Міжосьова відстань", "a_{w} = (d_{1} + d_{2})/2 + x·m",
             "(" + b.P(&S::D1) + " + " + b.P(&S::D2) + ")/2 + " + x + "·" + m, b.V(&S::Aw), "мм");
    for (const calc::ThreadCountRow& row : calc::kRimWidthAndWormLength) {
        if (s.Z1 < row.threadsFrom || s.Z1 > row.threadsTo) continue;
        const std::string perAw = calc::NumberText(row.rimWidthPerAw),
                          perTip = calc::NumberText(row.maxRimWidthPerTip);
        b.Result("Ширина вінця колеса (z₁ = " + b.I(&S::Z1) +
                     "), не більша за ту, яку охоплюють витки черв'яка",
                 "b_{2} = min(" + perAw + "·a_{w}; " + perTip + "·d_{a1})",
                 "min(" + perAw + "·" + b.P(&S::Aw) + "; " + perTip + "·" + b.P(&S::Da1) + ")",
                 b.V(&S::B2), "мм");
        const calc::WormLengthFactors length = calc::WormLengthFor(s.Z1, s.X, s.Z2);
        const std::string perTooth = calc::NumberText(length.perTooth),
                          base = calc::NumberText(length.base);
        const std::string grinding = calc::NumberText(calc::GrindingAllowance(s.M));
        b.Result("Довжина нарізаної частини черв'яка (x = " + x + "), з припуском Δ = " + grinding +
                     " мм на вихід шліфувального круга",
                 "b_{1} = (" + base + " + " + perTooth + "·z_{2})·m + Δ",
                 "(" + base + " + " + perTooth + "·" + b.P(&S::Z2) + ")·" + m + " + " + grinding,
                 b.V(&S::B1), "мм");
        break;
    }
    b.Result("Висота головки витка і зубця", "h_{a} = m", "", b.V(&S::Ha), "мм");
    b.Result("Висота ніжки витка і зубця", "h_{f} = 1,2·m", "1,2·" + m, b.V(&S::Hf), "мм");
    b.Result("Висота витка і зубця", "h = 2,2·m", "2,2·" + m, b.V(&S::H), "мм");
    b.Result("Розрахункова товщина витка", "s = π·m/2", "π·" + m + "/2", b.V(&S::S), "мм");
    b.Result("Тангенс ділильного кута підйому витка", "tg γ = z_{1}/q",
             b.I(&S::Z1) + "/" + b.P(&S::QAccepted), b.V(&S::TanGamma), "");
    b.Result("Ділильний кут підйому витка", "γ = arctg(tg γ)", "arctg " + b.P(&S::TanGamma),
             b.V(&S::Gamma), "°");
}

namespace {

// The allowable contact stress again at the actual sliding speed: the sizing took it at the
// expected one.
void ContactAtActualSpeed(NoteBuilder& b, const DesignState& s) {
    const calc::RimGrade* grade = calc::LookUpRimGrade(s.WheelMaterial);
    if (!grade) return;
    const calc::BandStresses& stresses = calc::StressesOf(calc::BandOf(grade->material));
    const bool hard = calc::IsHardWorm(s.WormHardness, s.WormHardnessUnit);
    const calc::ContactBase& base = hard ? stresses.contactHardWorm : stresses.contactSoftWorm;
    b.Paragraph("Допустиме контактне напруження за фактичною швидкістю ковзання V_{s} = " + b.V(&S::Vs) +
                " м/с (за очікуваною V_{s}' = " + b.V(&S::VsEstimate) + " м/с було [σ]_{H} = " +
                b.V(&S::SigmaHAllowEstimate) + " МПа).");
    if (base.ofUltimate != 0) {
        b.Paragraph("Коефіцієнт інтенсивності спрацювання за V_{s} = " + b.V(&S::Vs) + " м/с: C_{v} = " +
                    calc::NumberText(calc::RoundDecimals(calc::WearCoefAt(s.Vs), 3)) +
                    "; приймаємо менший із нього і введеного " + b.V(&S::Cv) + ": C_{v} = " +
                    b.V(&S::CvActual) + ".");
        const std::string factor = calc::NumberText(base.ofUltimate);
        b.Result("Основне допустиме контактне напруження", "[σ]_{H0} = " + factor + "·σ_{В}·C_{v}",
                 factor + "·" + b.I(&S::SigmaB) + "·" + b.P(&S::CvActual), b.V(&S::SigmaH0Actual), "МПа");
        b.Result("Допустиме контактне напруження", "[σ]_{H} = [σ]_{H0}·K_{HL}",
                 b.P(&S::SigmaH0Actual) + "·" + b.P(&S::KHL), b.V(&S::SigmaHAllow), "МПа");
        return;
    }
    const std::string a = calc::NumberText(base.constant), k = calc::NumberText(base.perSpeed);
    b.Result("Допустиме контактне напруження", "[σ]_{H} = " + a + " − " + k + "·V_{s}",
             a + " − " + k + "·" + b.P(&S::Vs), b.V(&S::SigmaHAllow), "МПа");
}

}  // namespace

void EfficiencyAndForces(NoteBuilder& b, const DesignState& s) {
    b.Section("Швидкість ковзання, ККД і сили в зачепленні");
    b.Result("Швидкість ковзання", "V_{s} = 0,5·ω_{1}·d_{1}/(10^{3}·cos γ)",
             "0,5·" + b.P(&S::W1) + "·" + b.P(&S::D1) + "/(1000·cos " + b.P(&S::Gamma) + "°)",
             b.V(&S::Vs), "м/с");
    b.Result("Еквівалентне число зубців колеса", "z_{v2} = z_{2}/cos^{3} γ",
             b.P(&S::Z2) + "/cos^{3} " + b.P(&S::Gamma) + "°", b.V(&S::Zv2), "");
    ContactAtActualSpeed(b, s);
    const std::string frictionAngle = calc::NumberText(
        calc::RoundDecimals(calc::ReducedFrictionAngle(s.Vs, calc::MaterialOf(s)), 3));
    b.Paragraph("Приведений кут тертя за швидкістю ковзання V_{s} = " + b.V(&S::Vs) + " м/с: φ′ = " +
                frictionAngle + "°.");
    const std::string share = calc::NumberText(calc::kMeshEfficiencyShare);
    b.Result("ККД передачі з урахуванням втрат на розбризкування і перемішування мастила",
             "η = " + share + "·tg γ/tg(γ + φ′)",
             share + "·tg " + b.P(&S::Gamma) + "°/tg(" + b.P(&S::Gamma) + "° + " + frictionAngle + "°)",
             b.V(&S::Efficiency), "");
    b.Result("Колова сила на колесі, рівна осьовій силі на черв'яку",
             "F_{t2} = F_{a1} = 2·T_{2}·10^{3}/d_{2}", "2·" + b.P(&S::T2) + "·1000/" + b.P(&S::D2),
             b.V(&S::Ft2), "Н");
    b.Result("Колова сила на черв'яку, рівна осьовій силі на колесі",
             "F_{t1} = F_{a2} = 2·T_{1}·10^{3}/d_{1}", "2·" + b.P(&S::T1) + "·1000/" + b.P(&S::D1),
             b.V(&S::Ft1), "Н");
    b.Result("Радіальна сила на черв'яку і колесі (кут профілю α = 20°)", "F_{r} = F_{t2}·tg α",
             b.P(&S::Ft2) + "·tg 20°", b.V(&S::Fr), "Н");
    b.Result("Колова швидкість колеса", "V_{2} = 0,5·ω_{2}·d_{2}/10^{3}",
             "0,5·" + b.P(&S::W2) + "·" + b.P(&S::D2) + "/1000", b.V(&S::V2), "м/с");
}

}  // namespace tarnelo::report::note
