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
    b.Result(&S::AwMin, factor + "·(10^{3}·T_{2}/[σ]_{H}^{2})^{1/3}",
             factor + "·(1000·" + b.P(&S::T2) + "/" + b.P(&S::SigmaHAllowEstimate) + "^{2})^{1/3}",
             "з умови контактної витривалості");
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
    b.Result(&S::MCalc, "k_{m}·a_{w}/z_{2}",
             b.P(&S::ModuleCoef) + "·" + b.P(&S::AwStd) + "/" + Put(s.Z2ForModule));
    const std::string lastModule(calc::kModuleSeries.back());
    if (s.MCalc > calc::ParseNumber(lastModule).value_or(0)) {
        b.Paragraph(
            "Розрахунковий модуль перевищує найбільше значення стандартного ряду; приймаємо m = " +
            b.V(&S::M) + " мм.");
    } else {
        b.Paragraph("За стандартним рядом (ГОСТ 2144) приймаємо модуль m = " + b.V(&S::M) + " мм.");
    }
    b.Result(&S::Z2, "z_{1}·u", b.I(&S::Z1) + "·" + b.P(&S::U), "(ціле)");
    const std::string perTooth = calc::NumberText(calc::kMinWormCoefPerTooth);
    b.Result(&S::QMin, perTooth + "·z_{2}", perTooth + "·" + b.P(&S::Z2));
    b.Paragraph("Приймаємо коефіцієнт діаметра черв'яка q = " + b.V(&S::QAccepted) + ".");
    b.Result(&S::UActual, "z_{2}/z_{1}", b.P(&S::Z2) + "/" + b.I(&S::Z1));
    b.Result(&S::X, "a_{w}/m − (z_{2} + q)/2",
             b.P(&S::AwStd) + "/" + b.P(&S::M) + " − (" + b.P(&S::Z2) + " + " + b.P(&S::QAccepted) +
                 ")/2");
    if (s.X < calc::kToolShiftRange.low || s.X > calc::kToolShiftRange.high) {
        b.Verdict(
            "Коефіцієнт зміщення поза межами від −1 до 1: колесо не можна нарізати стандартним "
            "інструментом, слід змінити q або z₂.");
    }
}

void Geometry(NoteBuilder& b, const DesignState& s) {
    b.Section("Геометричні параметри черв'яка і колеса");
    const std::string m = b.P(&S::M), x = b.P(&S::X);
    b.Result(&S::D1, "m·q", m + "·" + b.P(&S::QAccepted));
    b.Result(&S::D2, "m·z_{2}", m + "·" + b.P(&S::Z2));
    b.Result(&S::Da1, "d_{1} + 2·m", b.P(&S::D1) + " + 2·" + m);
    b.Result(&S::Da2, "d_{2} + 2·m·(1 + x)", b.P(&S::D2) + " + 2·" + m + "·(1 + " + x + ")");
    b.Result(&S::Df1, "d_{1} − 2,4·m", b.P(&S::D1) + " − 2,4·" + m);
    b.Result(&S::Df2, "d_{2} − 2·m·(1,2 − x)", b.P(&S::D2) + " − 2·" + m + "·(1,2 − " + x + ")");
    b.Result(&S::Aw, "(d_{1} + d_{2})/2 + x·m",
             "(" + b.P(&S::D1) + " + " + b.P(&S::D2) + ")/2 + " + x + "·" + m);
    for (const calc::ThreadCountRow& row : calc::kRimWidthAndWormLength) {
        if (s.Z1 < row.threadsFrom || s.Z1 > row.threadsTo) continue;
        const std::string perAw = calc::NumberText(row.rimWidthPerAw),
                          perTip = calc::NumberText(row.maxRimWidthPerTip);
        b.Result(&S::B2, "min(" + perAw + "·a_{w}; " + perTip + "·d_{a1})",
                 "min(" + perAw + "·" + b.P(&S::Aw) + "; " + perTip + "·" + b.P(&S::Da1) + ")",
                 "(z₁ = " + b.I(&S::Z1) + "), не більша за ту, яку охоплюють витки черв'яка");
        const calc::WormLengthFactors length = calc::WormLengthFor(s.Z1, s.X, s.Z2);
        const std::string perTooth = calc::NumberText(length.perTooth),
                          base = calc::NumberText(length.base);
        const std::string grinding = calc::NumberText(calc::GrindingAllowance(s.M));
        b.Result(
            &S::B1, "(" + base + " + " + perTooth + "·z_{2})·m + Δ",
            "(" + base + " + " + perTooth + "·" + b.P(&S::Z2) + ")·" + m + " + " + grinding,
            "(x = " + x + "), з припуском Δ = " + grinding + " мм на вихід шліфувального круга");
        break;
    }
    b.Result(&S::Ha, "m", "");
    b.Result(&S::Hf, "1,2·m", "1,2·" + m);
    b.Result(&S::H, "2,2·m", "2,2·" + m);
    b.Result(&S::S, "π·m/2", "π·" + m + "/2");
    b.Result(&S::TanGamma, "z_{1}/q", b.I(&S::Z1) + "/" + b.P(&S::QAccepted));
    b.Result(&S::Gamma, "arctg(tg γ)", "arctg " + b.P(&S::TanGamma));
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
    b.Paragraph("Допустиме контактне напруження за фактичною швидкістю ковзання V_{s} = " +
                b.V(&S::Vs) + " м/с (за очікуваною V_{s}′ = " + b.V(&S::VsEstimate) +
                " м/с було [σ]_{H} = " + b.V(&S::SigmaHAllowEstimate) + " МПа).");
    if (base.ofUltimate != 0) {
        b.Paragraph(
            "Коефіцієнт інтенсивності спрацювання за V_{s} = " + b.V(&S::Vs) +
            " м/с: C_{v} = " + calc::NumberText(calc::RoundDecimals(calc::WearCoefAt(s.Vs), 3)) +
            "; приймаємо менший із нього і введеного " + b.V(&S::Cv) +
            ": C_{v} = " + b.V(&S::CvActual) + ".");
        const std::string factor = calc::NumberText(base.ofUltimate);
        b.Result("Основне допустиме контактне напруження", "[σ]_{H0} = " + factor + "·σ_{В}·C_{v}",
                 factor + "·" + b.I(&S::SigmaB) + "·" + b.P(&S::CvActual), b.V(&S::SigmaH0Actual),
                 "МПа");
        b.Result(&S::SigmaHAllow, "[σ]_{H0}·K_{HL}", b.P(&S::SigmaH0Actual) + "·" + b.P(&S::KHL));
        return;
    }
    const std::string a = calc::NumberText(base.constant), k = calc::NumberText(base.perSpeed);
    b.Result("Допустиме контактне напруження", "[σ]_{H} = " + a + " − " + k + "·V_{s}",
             a + " − " + k + "·" + b.P(&S::Vs), b.V(&S::SigmaHAllow), "МПа");
}

}  // namespace

void EfficiencyAndForces(NoteBuilder& b, const DesignState& s) {
    b.Section("Швидкість ковзання, ККД і сили в зачепленні");
    b.Result(&S::Vs, "0,5·ω_{1}·d_{1}/(10^{3}·cos γ)",
             "0,5·" + b.P(&S::W1) + "·" + b.P(&S::D1) + "/(1000·cos " + b.P(&S::Gamma) + "°)");
    b.Result(&S::Zv2, "z_{2}/cos^{3} γ", b.P(&S::Z2) + "/cos^{3} " + b.P(&S::Gamma) + "°");
    ContactAtActualSpeed(b, s);
    const std::string frictionAngle = calc::NumberText(
        calc::RoundDecimals(calc::ReducedFrictionAngle(s.Vs, calc::MaterialOf(s)), 3));
    b.Paragraph("Приведений кут тертя за швидкістю ковзання V_{s} = " + b.V(&S::Vs) +
                " м/с: φ′ = " + frictionAngle + "°.");
    const std::string share = calc::NumberText(calc::kMeshEfficiencyShare);
    b.Result(
        "ККД передачі з урахуванням втрат на розбризкування і перемішування мастила",
        "η = " + share + "·tg γ/tg(γ + φ′)",
        share + "·tg " + b.P(&S::Gamma) + "°/tg(" + b.P(&S::Gamma) + "° + " + frictionAngle + "°)",
        b.V(&S::Efficiency), "");
    b.Result(&S::Ft2, "2·T_{2}·10^{3}/d_{2}", "2·" + b.P(&S::T2) + "·1000/" + b.P(&S::D2));
    b.Result(&S::Ft1, "2·T_{1}·10^{3}/d_{1}", "2·" + b.P(&S::T1) + "·1000/" + b.P(&S::D1));
    b.Result(&S::Fr, "F_{t2}·tg α", b.P(&S::Ft2) + "·tg 20°", "(кут профілю α = 20°)");
    b.Result(&S::V2, "0,5·ω_{2}·d_{2}/10^{3}", "0,5·" + b.P(&S::W2) + "·" + b.P(&S::D2) + "/1000");
}

}  // namespace tarnelo::report::note
