// The design checks: rim width against the worm, wheel teeth, worm stiffness, gear ratio, tool
// shift, efficiency and self-locking.
//
// Sources: Chernavsky et al., "Курсовое проектирование деталей машин": b2 <= 0.75 da1 for one or
// two threads, 0.67 da1 for four; at least 28 wheel teeth; eta = (0.95 ... 0.96) tg(y) /
// tg(y + phi') with the reduced friction angle phi' by the sliding speed; self-locking when
// y <= phi'. Dunaev & Lelikov, "Конструирование узлов и деталей машин": q >= 0.212 z2 for a
// stiff enough worm, the tool shift within -1 ... 1. GOST 2144: the actual gear ratio within 4 %
// of the nominal one.
#include "DesignChecks.h"

#include <cmath>
#include <numbers>

#include "Catalogue.h"
#include "DesignTables.h"
#include "NumberForms.h"

namespace tarnelo::calc {
namespace {

// Compares the finished worm-pair design with its limits and words the outcome in Ukrainian.
// EvaluateChecks reads the calculated fields of the design state and refills its Checks list,
// taking the rim material from MaterialOf and the efficiency to compare with from MeshEfficiency.
// The text functions work later from a stored DesignCheck alone, so whatever figure a sentence
// quotes has to be put into the check when it is made. Pass or fail is likewise decided at that
// point, on unrounded numbers; rounding happens only in the texts.
constexpr double kDegree = std::numbers::pi / 180;

// A figure as the sentences quote it: three decimals at most.
std::string Figure(double value) { return NumberText(RoundDecimals(value, 3)); }

// "qmin = 0,212·z2 = ", before the figure.
std::string QMinText() { return "qmin = " + NumberText(kMinWormCoefPerTooth) + "·z2 = "; }

// The material whose speed limit a bound is, in the genitive: "сірого чавуну".
std::string MaterialGenitive(double limit) {
    // Exact comparison of doubles works here because the limit is the very constant SpeedLimitOf
    // returned, stored without arithmetic. The limit thus doubles as the key to the material,
    // which requires the three materials to keep different limits.
    if (limit == kLowBandTop) return "сірого чавуну";
    if (limit == kMiddleBandTop) return "безолов'яної бронзи";
    return "олов'яної бронзи";
}

// Fills the four fields common to all kinds. The extra figures stay 0 until the caller sets them
// on the stored check.
DesignCheck Check(CheckKind kind, double value, double limit, bool ok) {
    DesignCheck check;
    check.kind = kind;
    check.value = value;
    check.limit = limit;
    check.ok = ok;
    return check;
}

}  // namespace

// The catalogue grade decides first; the kind text counts only for a grade the catalogue lacks. A
// text that is neither tin bronze nor grey cast iron falls to tin-free bronze, which shares its
// friction column with cast iron.
RimMaterial MaterialOf(const DesignState& s) {
    if (const RimGrade* grade = LookUpRimGrade(s.WheelMaterial)) return grade->material;
    if (s.BronzeKind == kTinBronze) return RimMaterial::TinBronze;
    return s.BronzeKind == kGreyCastIron ? RimMaterial::GreyCastIron : RimMaterial::TinFreeBronze;
}

// Both angles are in degrees. With a share of 0.95, a lead angle of 10° and a friction angle of
// 1.5° give 0.95 · 0.1763 / 0.2035, about 0.823. Two zero angles give 0 / 0, so the caller tests
// the result before using it.
double MeshEfficiency(double leadAngle, double frictionAngle) {
    const double tanGamma = std::tan(leadAngle * kDegree);
    return kMeshEfficiencyShare * tanGamma / std::tan((leadAngle + frictionAngle) * kDegree);
}

// Needs the geometry, the actual ratio and the sliding speed already calculated in the state. Rim
// width, efficiency and rim material speed may be left out, so a check is identified by its kind,
// not by its position in the list.
void EvaluateChecks(DesignState& s) {
    s.Checks.clear();
    for (const ThreadCountRow& row : kRimWidthAndWormLength) {
        // Both ends of a row's thread range are inclusive and the first matching row is used. A
        // thread count outside every row produces no rim-width check.
        if (s.Z1 < row.threadsFrom || s.Z1 > row.threadsTo) continue;
        const double limit = row.maxRimWidthPerTip * s.Da1;
        DesignCheck& check = s.Checks.emplace_back(Check(CheckKind::RimWidth, s.B2, limit, s.B2 <= limit));
        check.share = row.maxRimWidthPerTip;
        break;
    }
    s.Checks.push_back(Check(CheckKind::WheelTeeth, s.Z2, kMinWheelTeeth, s.Z2 >= kMinWheelTeeth));
    s.Checks.push_back(Check(CheckKind::WormStiffness, s.QAccepted, s.QMin, s.QAccepted >= s.QMin));

    // A fraction, compared as such and multiplied by 100 only for display. With U = 20 and UActual
    // = 20.5 it is 0.025, stored as 2.5 per cent.
    const double ratioDeviation = std::fabs(s.UActual - s.U) / s.U;
    DesignCheck& ratio = s.Checks.emplace_back(Check(CheckKind::GearRatio, ratioDeviation * 100,
                                                     kGearRatioDeviation * 100,
                                                     ratioDeviation <= kGearRatioDeviation));
    // The extra figures are set before the next append, which could move the stored checks and
    // leave this reference dangling.
    ratio.computed = s.UActual;
    ratio.reference = s.U;

    // Both bounds are tested but only the upper one is stored. The texts print the lower one as
    // its negative, so the range has to stay symmetric about zero.
    s.Checks.push_back(Check(CheckKind::ToolShift, s.X, kToolShiftRange.high,
                             s.X >= kToolShiftRange.low && s.X <= kToolShiftRange.high));

    const double frictionAngle = ReducedFrictionAngle(s.Vs, MaterialOf(s));
    const double efficiency = MeshEfficiency(s.Gamma, frictionAngle);
    // A zero, negative or non-finite efficiency cannot serve as the divisor below, so the check is
    // then omitted. A lead angle of 0 with some friction, for example, gives 0.
    if (std::isfinite(efficiency) && efficiency > 0) {
        // Relative to the efficiency from the angles, not to the entered one: 0.83 entered against
        // 0.8 gives 0.0375, or 3.75 per cent.
        const double deviation = std::fabs(s.EfficiencyInput - efficiency) / efficiency;
        DesignCheck& check = s.Checks.emplace_back(Check(CheckKind::Efficiency, deviation * 100,
                                                         kEfficiencyDeviation * 100,
                                                         deviation <= kEfficiencyDeviation));
        check.computed = efficiency;
        check.reference = s.EfficiencyInput;
        check.frictionAngle = frictionAngle;
        check.slidingSpeed = s.Vs;
        check.leadAngle = s.Gamma;
    }
    // Passed as true whatever the angles are, because either outcome is acceptable. The texts
    // compare value and limit themselves to tell which it is.
    s.Checks.push_back(Check(CheckKind::SelfLocking, s.Gamma, frictionAngle, true));

    // The rim runs at the actual sliding speed, not the expected one its grade was chosen by.
    if (LookUpRimGrade(s.WheelMaterial)) {
        // The grade is known to the catalogue here, so MaterialOf returns the grade's own material
        // and not its fallback.
        const double top = SpeedLimitOf(MaterialOf(s));
        s.Checks.push_back(Check(CheckKind::RimMaterialSpeed, s.Vs, top, s.Vs <= top));
    }
}

std::string_view CheckName(CheckKind kind) {
    switch (kind) {
        case CheckKind::RimWidth: return "Ширина вінця колеса";
        case CheckKind::WheelTeeth: return "Число зубців колеса";
        case CheckKind::WormStiffness: return "Коефіцієнт діаметра черв'яка";
        case CheckKind::GearRatio: return "Відхилення передаточного числа";
        case CheckKind::ToolShift: return "Коефіцієнт зміщення";
        case CheckKind::Efficiency: return "ККД за кутом тертя";
        case CheckKind::SelfLocking: return "Самогальмування";
        case CheckKind::RimMaterialSpeed: return "Матеріал вінця за фактичною швидкістю ковзання";
    }
    return {};
}

std::string CheckValueText(const DesignCheck& c) {
    switch (c.kind) {
        case CheckKind::RimWidth: return "b2 = " + Figure(c.value) + " мм";
        case CheckKind::WheelTeeth: return "z2 = " + Figure(c.value);
        case CheckKind::WormStiffness: return "q = " + Figure(c.value);
        case CheckKind::ToolShift: return "x = " + Figure(c.value);
        case CheckKind::GearRatio:
        case CheckKind::Efficiency: return Figure(c.value) + " %";
        case CheckKind::SelfLocking: return "γ = " + Figure(c.value) + "°";
        case CheckKind::RimMaterialSpeed: return "Vs = " + Figure(c.value) + " м/с";
    }
    return {};
}

// The self-locking limit carries no inequality sign, since it is not a requirement. For worm
// stiffness with 40 wheel teeth and a factor of 0.212 the text ends in 8.48.
std::string CheckLimitText(const DesignCheck& c) {
    switch (c.kind) {
        case CheckKind::RimWidth: return "≤ " + Figure(c.share) + "·da1 = " + Figure(c.limit) + " мм";
        case CheckKind::WheelTeeth: return "≥ " + Figure(c.limit);
        case CheckKind::WormStiffness: return "≥ " + QMinText() + Figure(c.limit);
        case CheckKind::ToolShift: return "від " + Figure(-c.limit) + " до " + Figure(c.limit);
        case CheckKind::GearRatio:
        case CheckKind::Efficiency: return "≤ " + Figure(c.limit) + " %";
        case CheckKind::SelfLocking: return "φ′ = " + Figure(c.limit) + "°";
        case CheckKind::RimMaterialSpeed: return "≤ " + Figure(c.limit) + " м/с";
    }
    return {};
}

// Self-locking must be settled before ok is read, as its ok is true in both cases. Equal angles
// count as self-locking, the same boundary as in CheckText.
std::string_view CheckVerdict(const DesignCheck& c) {
    if (c.kind == CheckKind::SelfLocking) {
        return c.value <= c.limit ? "самогальмівна" : "не самогальмівна";
    }
    return c.ok ? "виконується" : "не виконується";
}

std::string CheckText(const DesignCheck& c) {
    switch (c.kind) {
        case CheckKind::RimWidth: {
            const std::string figures = "b2 = " + Figure(c.value) + " мм";
            const std::string bound = Figure(c.share) + "·da1 = " + Figure(c.limit) + " мм";
            if (c.ok) return figures + " не більша за " + bound + ".";
            return figures + " більша за " + bound +
                   ": вінець заширокий для черв'яка, і таке колесо креслення може відхилити "
                   "(дуга западин вужча за вінець). Збільште q або зменште Z2.";
        }
        case CheckKind::WheelTeeth:
            if (c.ok) return "z2 = " + Figure(c.value) + " не менше " + Figure(c.limit) +
                             ": зуби колеса нарізаються без підрізання.";
            return "z2 = " + Figure(c.value) + " менше " + Figure(c.limit) +
                   ": ніжки зубців колеса підрізаються під час нарізання. Потрібне більше "
                   "передаточне число або більше заходів черв'яка.";
        case CheckKind::WormStiffness:
            if (c.ok) return "q = " + Figure(c.value) + " не менше " + QMinText() + Figure(c.limit) +
                             ": черв'як достатньо жорсткий.";
            return "q = " + Figure(c.value) + " менше " + QMinText() + Figure(c.limit) +
                   ": черв'як надто гнучкий, його прогин порушить зачеплення. Збільште q.";
        case CheckKind::GearRatio: {
            // Both figures are unaltered copies from the state, so exact equality picks out a
            // ratio that was met precisely and avoids saying that it differs by 0 %.
            if (c.computed == c.reference) {
                return "Фактичне передаточне число " + Figure(c.computed) + " дорівнює заданому.";
            }
            const std::string figures = "Фактичне передаточне число " + Figure(c.computed) +
                                        " відрізняється від заданого " + Figure(c.reference) +
                                        " на " + Figure(c.value) + " %";
            if (c.ok) return figures + ", не більше " + Figure(c.limit) + " %.";
            return figures + ", більше " + Figure(c.limit) +
                   " %. Змініть передаточне число так, щоб z1·u було ближчим до цілого.";
        }
        case CheckKind::ToolShift:
            if (c.ok) return "x = " + Figure(c.value) + " у межах від " + Figure(-c.limit) + " до " +
                             Figure(c.limit) + ".";
            return "x = " + Figure(c.value) + " поза межами від " + Figure(-c.limit) + " до " +
                   Figure(c.limit) + ": колесо не можна нарізати стандартним інструментом. Змініть q "
                   "або Z2.";
        case CheckKind::Efficiency: {
            // The 0,95 is written into the text and not taken from kMeshEfficiencyShare, so a
            // change of that constant needs a change here too.
            const std::string figures = "η = 0,95·tg γ / tg(γ + φ′) = " + Figure(c.computed) +
                                        " при γ = " + Figure(c.leadAngle) + "° і φ′ = " +
                                        Figure(c.frictionAngle) + "° (Vs = " + Figure(c.slidingSpeed) +
                                        " м/с); введений ККД " + Figure(c.reference) +
                                        " відрізняється на " + Figure(c.value) + " %";
            if (c.ok) return figures + ", не більше " + Figure(c.limit) + " %.";
            // The value advised is the efficiency from the angles, rounded to three decimals by
            // Figure.
            return figures + ", більше " + Figure(c.limit) + " %. Введіть ККД " + Figure(c.computed) +
                   " на вкладці «Параметри навантаження» і повторіть розрахунок.";
        }
        case CheckKind::SelfLocking:
            if (c.value <= c.limit) return "γ = " + Figure(c.value) + "° не більший за φ′ = " +
                                           Figure(c.limit) +
                                           "°: передача самогальмівна, колесо не може обертати черв'як.";
            return "γ = " + Figure(c.value) + "° більший за φ′ = " + Figure(c.limit) +
                   "°: передача не самогальмівна, колесо під навантаженням може обертати черв'як.";
        case CheckKind::RimMaterialSpeed: {
            const std::string figures = "Фактична швидкість ковзання Vs = " + Figure(c.value) + " м/с";
            const std::string bound = Figure(c.limit) + " м/с, найбільшу для " + MaterialGenitive(c.limit);
            if (c.ok) return figures + " не більша за " + bound + ".";
            const std::string text = figures + " більша за " + bound + ": вінець заїдатиме. ";
            // Tested against the highest limit of all materials, not this rim's own: above it,
            // changing the grade cannot help.
            if (c.value > kTinBronzeTop) {
                return text + "Жоден матеріал вінця не працює при такій швидкості: зменште ω1 або q.";
            }
            // The actual speed selects the band. A tin-free bronze rim at 6.2 m/s exceeds its
            // limit of 5, falls in the high band and gets the two tin bronzes proposed. A failed
            // check has a speed above its material's band, so the proposal is always from a faster
            // one.
            const auto grades = RimGradesOf(SpeedBandOf(c.value));
            return text + "Оберіть " + std::string(grades[0]) + " або " + std::string(grades[1]) +
                   " і повторіть розрахунок.";
        }
    }
    return {};
}

}  // namespace tarnelo::calc
