// The note's section on the materials and the allowable stresses of the rim.
//
// Symbols as the course books write them: Dunaev & Lelikov, "Конструирование узлов и деталей
// машин".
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

namespace {

// "0,8·σ_{В}·C_{v}" or "175 − 35·V_{s}′", and the same with the numbers.
struct FormulaPair {
    std::string symbols;
    std::string numbers;
};

FormulaPair BendingBasic(const calc::BendingBase& base, const NoteBuilder& b) {
    const std::string ultimate = calc::NumberText(base.ofUltimate);
    if (base.ofYield == 0) return {ultimate + "·σ_{В}", ultimate + "·" + b.I(&S::SigmaB)};
    const std::string yield = calc::NumberText(base.ofYield);
    return {yield + "·σ_{Т} + " + ultimate + "·σ_{В}",
            yield + "·" + b.I(&S::SigmaT) + " + " + ultimate + "·" + b.I(&S::SigmaB)};
}

FormulaPair OfStrength(const calc::StrengthShare& share, const NoteBuilder& b) {
    const std::string factor = calc::NumberText(share.factor);
    if (share.of == calc::Strength::Ultimate)
        return {factor + "·σ_{В}", factor + "·" + b.I(&S::SigmaB)};
    return {factor + "·σ_{Т}", factor + "·" + b.I(&S::SigmaT)};
}

FormulaPair ContactBasic(const calc::ContactBase& base, const NoteBuilder& b) {
    if (base.ofUltimate != 0) {
        const std::string factor = calc::NumberText(base.ofUltimate);
        return {factor + "·σ_{В}·C_{v}", factor + "·" + b.I(&S::SigmaB) + "·" + b.P(&S::Cv)};
    }
    const std::string a = calc::NumberText(base.constant), k = calc::NumberText(base.perSpeed);
    return {a + " − " + k + "·V_{s}′", a + " − " + k + "·" + b.P(&S::VsEstimate)};
}

// "(10^{7}/N_{HE})^{1/8}" of a life-factor law, with the cycles given as symbol or number.
std::string LawText(const calc::LifeFactorLaw& law, const std::string& cycles) {
    return "(10^{" + std::to_string(law.baseCyclesExponent) + "}/" + cycles + ")^{1/" +
           std::to_string(law.root) + "}";
}

// A life factor held to its range: the value of the formula, and the bound taken when it lies
// outside.
void LifeFactor(NoteBuilder& b, std::string_view what, std::string_view formula,
                const std::string& numbers, double raw, double held, std::string_view symbol,
                calc::Range range) {
    if (!std::isfinite(raw) || calc::RoundDecimals(raw, 3) == held) {
        b.Result(what, formula, numbers, calc::NumberText(held), "");
        return;
    }
    b.Result(what, formula, numbers, calc::NumberText(calc::RoundDecimals(raw, 3)), "");
    b.Paragraph("Значення поза межами " + calc::NumberText(range.low) + "…" +
                calc::NumberText(range.high) + ", приймаємо " + std::string(symbol) + " = " +
                calc::NumberText(held) + ".");
}

}  // namespace

void Materials(NoteBuilder& b, const DesignState& s) {
    b.Section("Матеріали і допустимі напруження");
    const calc::SpeedBand band = calc::SpeedBandOf(s.VsEstimate);
    const char* bandText = band == calc::SpeedBand::Low      ? "не більша за 2 м/с"
                           : band == calc::SpeedBand::Middle ? "від 2 до 5 м/с"
                                                             : "більша за 5 м/с";
    b.Paragraph("Очікувана швидкість ковзання V_{s}′ = " + b.V(&S::VsEstimate) + " м/с " +
                bandText + ": для вінця колеса обрано " + s.WheelMaterial +
                (s.CastingMethod.empty() ? std::string() : ", відливання " + s.CastingMethod) +
                "; черв'як – " + s.WormMaterial + ", " + s.HeatTreatment + ", твердість " +
                b.I(&S::WormHardness) + " " + s.WormHardnessUnit + ".");
    const bool castIron = calc::MaterialOf(s) == calc::RimMaterial::GreyCastIron;
    b.Paragraph("Механічні характеристики матеріалу вінця: границя міцності σ_{В} = " +
                b.I(&S::SigmaB) + " МПа, границя текучості σ_{Т} " +
                (castIron ? std::string("— (чавун її не має)") : "= " + b.I(&S::SigmaT) + " МПа") +
                "; модуль пружності сталі черв'яка E = " + b.V(&S::ESteel) + " МПа.");

    const calc::BandStresses& stresses = calc::StressesOf(calc::StressBandOf(s));
    const bool reversing = s.DriveKind == calc::kReversing;
    const FormulaPair bending =
        BendingBasic(reversing ? stresses.bendingReversing : stresses.bendingNonReversing, b);
    b.Result(&S::SigmaF0, bending.symbols, bending.numbers,
             std::string("(") + (reversing ? "реверсивна" : "нереверсивна") + " передача)");
    const FormulaPair contactLimit = OfStrength(stresses.contactLimit, b);
    b.Result(&S::SigmaHmaxAllow, contactLimit.symbols, contactLimit.numbers);
    const FormulaPair bendingLimit = OfStrength(stresses.bendingLimit, b);
    b.Result(&S::SigmaFmaxAllow, bendingLimit.symbols, bendingLimit.numbers);

    const bool hard = calc::IsHardWorm(s.WormHardness, s.WormHardnessUnit);
    const FormulaPair contact =
        ContactBasic(hard ? stresses.contactHardWorm : stresses.contactSoftWorm, b);
    b.Result(std::string("Основне допустиме контактне напруження (твердість черв'яка ") +
                 (hard ? "не менше 45 HRC)" : "менше 45 HRC)"),
             "[σ]_{H0} = " + contact.symbols, contact.numbers, b.V(&S::SigmaH0), "МПа");

    if (calc::MaterialOf(s) == calc::RimMaterial::TinBronze) {
        LifeFactor(b, "Коефіцієнт довговічності при розрахунку на контактну витривалість",
                   "K_{HL} = " + LawText(calc::kContactLifeLaw, "N_{HE}"),
                   LawText(calc::kContactLifeLaw, b.P(&S::NHE2)),
                   calc::LifeFactorOf(calc::kContactLifeLaw, s.NHE2), s.KHL, "K_{HL}",
                   calc::kContactLifeFactorRange);
        b.Result("Допустиме контактне напруження", "[σ]_{H} = [σ]_{H0}·K_{HL}",
                 b.P(&S::SigmaH0) + "·" + b.P(&S::KHL), b.V(&S::SigmaHAllowEstimate), "МПа");
    } else {
        b.Paragraph(
            "Для вінця з безолов'яної бронзи або чавуну допустиме контактне напруження не "
            "залежить від числа циклів:",
            true);
        b.Formula("[σ]_{H} = [σ]_{H0}" +
                  NoteBuilder::ResultEnd(b.V(&S::SigmaHAllowEstimate), "МПа"));
    }

    if (s.BendingBasis != calc::kBendingOfTeeth) {
        LifeFactor(b, "Коефіцієнт довговічності при розрахунку на згин",
                   "K_{FL} = " + LawText(calc::kBendingLifeLaw, "N_{FE}"),
                   LawText(calc::kBendingLifeLaw, b.P(&S::NFE2)),
                   calc::LifeFactorOf(calc::kBendingLifeLaw, s.NFE2), s.KFL, "K_{FL}",
                   calc::kBendingLifeFactorRange);
        b.Result(&S::SigmaFAllow, "[σ]_{F0}·K_{FL}", b.P(&S::SigmaF0) + "·" + b.P(&S::KFL));
    } else {
        b.Paragraph(
            "Допустиме напруження згину прийнято для зубців колеса без коефіцієнта довговічності:",
            true);
        b.Formula("[σ]_{F} = [σ]_{F0}" + NoteBuilder::ResultEnd(b.V(&S::SigmaFAllow), "МПа"));
    }
}

}  // namespace tarnelo::report::note
