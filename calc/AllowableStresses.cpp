// Allowable stresses of the wheel rim: the first part of the sizing run.
//
// The rim strengths from the catalogue, the basic and limit bending and contact stresses by
// sliding-speed band, and the allowable contact stress with the contact life factor KHL of a
// tin bronze, held to 0.67 ... 1.15.
//
// Source: Dunaev & Lelikov, "Конструирование узлов и деталей машин", allowable stresses of
// bronze and cast-iron worm wheels: [sF]0 from the fatigue limit of the rim (lower for a fully
// reversed cycle), [sH]0 from seizure (cast iron, tin-free bronze: a - b Vs) or from wear
// (tin bronze: c sB Cv), limit stresses under peak load from sB or sT.
#include <algorithm>
#include <span>

#include "StepSupport.h"

namespace tarnelo::calc {
namespace {

void ShowStrengths(const DesignState& s, UiPort& ui) {
    Show<&DesignState::SigmaB>(s, ui);
    ShowYieldStrength(s, ui);
}

Num OfStrength(StrengthShare share, Num sigmaB, Num sigmaT) {
    return share.factor * (share.of == Strength::Ultimate ? sigmaB : sigmaT);
}

Num BasicBending(const BendingBase& base, Num sigmaB, Num sigmaT) {
    if (base.ofYield == 0) return base.ofUltimate * sigmaB;
    return base.ofYield * sigmaT + base.ofUltimate * sigmaB;
}

Num BasicContact(const ContactBase& base, Num sigmaB, Num cv, Num vs) {
    if (base.ofUltimate != 0) return base.ofUltimate * sigmaB * cv;
    return base.constant - base.perSpeed * vs;
}

// The choices a message offers: "a, b або c", each between `open` and `close`.
std::string Choices(std::span<const std::string_view> texts, std::string_view open = {},
                    std::string_view close = {}) {
    std::string list;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        list += i == 0 ? "" : (i + 1 == texts.size() ? " або " : ", ");
        list += std::string(open) + std::string(texts[i]) + std::string(close);
    }
    return list;
}

}  // namespace

std::optional<std::string> UnsuitableRimGrade(const DesignState& s) {
    const SpeedBand band = SpeedBandOf(s.VsEstimate);
    if (const RimGrade* grade = LookUpRimGrade(s.WheelMaterial); grade && grade->band >= band) return std::nullopt;
    const std::vector<std::string_view> suited = RimGradesFor(band);
    return "Матеріал вінця «" + s.WheelMaterial + "» не підходить для швидкості ковзання " +
           SlidingSpeedText(s.VsEstimate) + ": оберіть " + Choices(suited) + ".";
}

SpeedBand StressBandOf(const DesignState& s) {
    if (LookUpRimGrade(s.WheelMaterial)) return BandOf(MaterialOf(s));
    return SpeedBandOf(s.VsEstimate);
}

void AllowableStresses(DesignState& s, UiPort& ui) {
    using S = DesignState;
    // A grade of a slower band than the expected speed's (typed, or left in a design file) would
    // seize: it stops the run before anything is stored.
    if (auto unsuitable = UnsuitableRimGrade(s)) throw CalcError(*unsuitable);

    s.ESteel = kSteelModulus;
    Show<&S::ESteel>(s, ui);

    const RimStrength* rim = LookUpRimStrength(s.WheelMaterial, s.RimCasting);
    if (!rim && !(s.SigmaB > 0) && LookUpRimGrade(s.WheelMaterial)) {
        // A grade whose strength depends on the casting, with none picked and no strength shown
        // before: nothing to rate it by (the formulas would divide by zero).
        const RimCastings castings = RimCastingsOf(s.WheelMaterial, s.VsEstimate);
        const std::span<const std::string_view> items(castings.items.data(),
                                                       static_cast<std::size_t>(castings.count));
        throw CalcError("Оберіть спосіб відливання вінця з " + s.WheelMaterial + ": " + Choices(items, "«", "»") +
                        ".");
    }
    if (rim && rim->casting.empty()) {
        s.SigmaB = rim->sigmaB;
        s.SigmaT = rim->sigmaT;
        ShowStrengths(s, ui);
    }

    const SpeedBand band = StressBandOf(s);
    const BandStresses& stresses = StressesOf(band);
    const bool reversing = s.DriveKind == kReversing;
    const bool nonReversing = s.DriveKind == kNonReversing;
    const BendingBase& bending =
        reversing ? stresses.bendingReversing : stresses.bendingNonReversing;
    // The cast irons of the low band have their strengths whatever the casting: their bending
    // stress is taken before the casting-dependent strengths are looked up.
    if (band == SpeedBand::Low && (reversing || nonReversing)) {
        Store<&S::SigmaF0>(s, ui, BasicBending(bending, s.SigmaB, s.SigmaT));
    }

    if (rim && !rim->casting.empty()) {
        s.SigmaB = rim->sigmaB;
        s.SigmaT = rim->sigmaT;
        ShowStrengths(s, ui);
    }

    const Num sigmaB = s.SigmaB, sigmaT = s.SigmaT;
    if (band != SpeedBand::Low && (reversing || nonReversing)) {
        Store<&S::SigmaF0>(s, ui, BasicBending(bending, sigmaB, sigmaT));
    }
    Store<&S::SigmaHmaxAllow>(s, ui, OfStrength(stresses.contactLimit, sigmaB, sigmaT));
    Store<&S::SigmaFmaxAllow>(s, ui, OfStrength(stresses.bendingLimit, sigmaB, sigmaT));

    const ContactBase& contact =
        IsHardWorm(s.WormHardness, s.WormHardnessUnit) ? stresses.contactHardWorm : stresses.contactSoftWorm;
    Store<&S::SigmaH0>(s, ui, BasicContact(contact, sigmaB, s.Cv, s.VsEstimate));

    // The life factor by the grade's kind: a tin bronze fails by wear, a tin-free bronze or a
    // cast iron by seizure, whose allowable stress the number of cycles does not raise.
    if (MaterialOf(s) == RimMaterial::TinBronze) {
        for (auto control : kContactLifeFactorRow) ui.setVisible(control, true);
        StoreShown<&S::KHL>(s, ui, HeldLifeFactor(ui, ContactLifeFactor(s.NHE2), kContactLifeFactorRange,
                                                  text::kKhlRange, "KHL"));
        Store<&S::SigmaHAllow>(s, ui, Num(s.SigmaH0) * s.KHL);
    } else {
        for (auto control : kContactLifeFactorRow) ui.setVisible(control, false);
        Store<&S::SigmaHAllow>(s, ui, s.SigmaH0);
    }
    s.SigmaHAllowEstimate = s.SigmaHAllow;  // what the centre distance is sized with
}

void AllowableContactAtActualSpeed(DesignState& s, UiPort& ui) {
    using S = DesignState;
    if (!LookUpRimGrade(s.WheelMaterial)) return;
    const RimMaterial material = MaterialOf(s);
    const BandStresses& stresses = StressesOf(BandOf(material));
    const ContactBase& contact =
        IsHardWorm(s.WormHardness, s.WormHardnessUnit) ? stresses.contactHardWorm : stresses.contactSoftWorm;
    if (contact.ofUltimate != 0) {
        // The wear coefficient at the actual speed; the one entered when it is smaller.
        const double byTable = RoundDecimals(WearCoefAt(s.Vs), 3);
        s.CvActual = s.Cv < byTable ? s.Cv : byTable;
    } else {
        s.CvActual = 0;
    }
    s.SigmaH0Actual = RoundDecimals(BasicContact(contact, s.SigmaB, s.CvActual, s.Vs).v, 3);
    if (material == RimMaterial::TinBronze) {
        Store<&S::SigmaHAllow>(s, ui, Num(s.SigmaH0Actual) * s.KHL);
    } else {
        Store<&S::SigmaHAllow>(s, ui, s.SigmaH0Actual);
    }
}

}  // namespace tarnelo::calc
