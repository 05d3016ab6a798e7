def sub(p, old, new):
    t=open(p).read()
    assert old in t, (p, old[:70])
    open(p,'w').write(t.replace(old,new,1))
# state fields
sub('calc/DesignState.h','F(SigmaHAllow) F(SigmaH) F(SigmaHmax)','F(SigmaHAllow) F(SigmaHAllowEstimate) F(CvActual) F(SigmaH0Actual) F(SigmaH) F(SigmaHmax)')
# check kind
sub('calc/DesignCheck.h','''    SelfLocking,    // y <= phi': information only, never a failure
};''','''    SelfLocking,    // y <= phi': information only, never a failure
    RimMaterialSpeed,  // the actual Vs within the speed the rim's material is good for
};
inline constexpr int kCheckKindCount = 8;''')
sub('calc/VariantSearch.h','''inline constexpr int kFailureOfCheck = 6;
inline constexpr int kFailureCentreDistance = 13;
inline constexpr int kFailureModule = 14;
inline constexpr int kFailureStopped = 15;
inline constexpr int kFailureCount = 16;''','''inline constexpr int kFailureOfCheck = 6;
inline constexpr int kFailureCentreDistance = kFailureOfCheck + kCheckKindCount;
inline constexpr int kFailureModule = kFailureCentreDistance + 1;
inline constexpr int kFailureStopped = kFailureModule + 1;
inline constexpr int kFailureCount = kFailureStopped + 1;''')
# speed limits and Cv table
sub('calc/Catalogue.h','''// ---- Rim grades, their castings and strengths''','''// The highest sliding speed a rim material is good for, m/s: grey cast iron and tin-free bronze
// seize above the top of their band; tin bronzes run up to 25 m/s. Below its band a material is
// only better than needed.
inline constexpr double kTinBronzeTop = 25;

// ---- Rim grades, their castings and strengths''')
sub('calc/Catalogue.h','''// The two grades offered for a band, in list order.''','''constexpr double SpeedLimitOf(RimMaterial material) {
    switch (material) {
        case RimMaterial::GreyCastIron: return kLowBandTop;
        case RimMaterial::TinFreeBronze: return kMiddleBandTop;
        case RimMaterial::TinBronze: return kTinBronzeTop;
    }
    return 0;
}

// The band whose allowable-stress formulas hold for a material.
constexpr SpeedBand BandOf(RimMaterial material) {
    return material == RimMaterial::GreyCastIron    ? SpeedBand::Low
           : material == RimMaterial::TinFreeBronze ? SpeedBand::Middle
                                                    : SpeedBand::High;
}

// The two grades offered for a band, in list order.''')
sub('calc/DesignTables.h','''// Life factors of the rim:''','''// Wear coefficient Cv of a tin bronze by the sliding speed (m/s): 0.95 up to 5, 0.88 at 6, 0.83
// at 7, 0.8 from 8 on; linear between the rows.
struct WearCoefRow {
    double slidingSpeed;
    double cv;
};
inline constexpr std::array<WearCoefRow, 4> kWearCoefBySpeed{{{5, 0.95}, {6, 0.88}, {7, 0.83}, {8, 0.8}}};

constexpr double WearCoefAt(double vs) {
    if (!(vs > kWearCoefBySpeed.front().slidingSpeed)) return kWearCoefBySpeed.front().cv;
    for (std::size_t i = 1; i < kWearCoefBySpeed.size(); ++i) {
        const WearCoefRow& upper = kWearCoefBySpeed[i];
        if (vs > upper.slidingSpeed) continue;
        const WearCoefRow& lower = kWearCoefBySpeed[i - 1];
        const double t = (vs - lower.slidingSpeed) / (upper.slidingSpeed - lower.slidingSpeed);
        return lower.cv + t * (upper.cv - lower.cv);
    }
    return kWearCoefBySpeed.back().cv;
}

// Life factors of the rim:''')
# allowable stresses at actual speed
sub('calc/AllowableStresses.cpp','''    } else {
        for (auto control : kContactLifeFactorRow) ui.setVisible(control, false);
        Store<&S::SigmaHAllow>(s, ui, s.SigmaH0);
    }
}''','''    } else {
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
}''')
sub('calc/StepSupport.h','''void AllowableStresses(DesignState& s, UiPort& ui);  // AllowableStresses.cpp''','''void AllowableStresses(DesignState& s, UiPort& ui);  // AllowableStresses.cpp
// The allowable contact stress again at the actual sliding speed, after the geometry: the
// formulas of the rim's material, for a tin bronze Cv by the actual speed.
void AllowableContactAtActualSpeed(DesignState& s, UiPort& ui);  // AllowableStresses.cpp''')
sub('calc/Geometry.cpp','''    Store<&S::Zv2>(s, ui, Num(s.Z2) / Power(cosGamma, 3));''','''    Store<&S::Zv2>(s, ui, Num(s.Z2) / Power(cosGamma, 3));
    AllowableContactAtActualSpeed(s, ui);''')
# the check
sub('calc/DesignChecks.cpp','''    s.Checks.push_back(Check(CheckKind::SelfLocking, s.Gamma, frictionAngle, true));''','''    s.Checks.push_back(Check(CheckKind::SelfLocking, s.Gamma, frictionAngle, true));

    // A rim runs at the actual sliding speed, not the expected one the grade was chosen by.
    if (LookUpRimGrade(s.WheelMaterial)) {
        const double top = SpeedLimitOf(MaterialOf(s));
        s.Checks.push_back(Check(CheckKind::RimMaterialSpeed, s.Vs, top, s.Vs <= top));
    }''')
sub('calc/DesignChecks.cpp','''        case CheckKind::SelfLocking: return "Самогальмування";
    }''','''        case CheckKind::SelfLocking: return "Самогальмування";
        case CheckKind::RimMaterialSpeed: return "Матеріал вінця за фактичною швидкістю ковзання";
    }''')
sub('calc/DesignChecks.cpp','''        case CheckKind::SelfLocking: return "γ = " + Figure(c.value) + "°";
    }''','''        case CheckKind::SelfLocking: return "γ = " + Figure(c.value) + "°";
        case CheckKind::RimMaterialSpeed: return "Vs = " + Figure(c.value) + " м/с";
    }''')
sub('calc/DesignChecks.cpp','''        case CheckKind::SelfLocking: return "φ′ = " + Figure(c.limit) + "°";
    }''','''        case CheckKind::SelfLocking: return "φ′ = " + Figure(c.limit) + "°";
        case CheckKind::RimMaterialSpeed: return "≤ " + Figure(c.limit) + " м/с";
    }''')
sub('calc/DesignChecks.cpp','''            return "γ = " + Figure(c.value) + "° більший за φ′ = " + Figure(c.limit) +
                   "°: передача не самогальмівна, колесо під навантаженням може обертати черв'як.";''','''            return "γ = " + Figure(c.value) + "° більший за φ′ = " + Figure(c.limit) +
                   "°: передача не самогальмівна, колесо під навантаженням може обертати черв'як.";
        case CheckKind::RimMaterialSpeed: {
            const std::string figures = "Фактична швидкість ковзання Vs = " + Figure(c.value) + " м/с";
            const std::string bound = Figure(c.limit) + " м/с, найбільшу для " + MaterialGenitive(c.limit);
            if (c.ok) return figures + " не більша за " + bound + ".";
            std::string text = figures + " більша за " + bound + ": вінець заїдатиме. ";
            if (c.value > kTinBronzeTop) {
                return text + "Жоден матеріал вінця не працює при такій швидкості: зменште ω1 або q.";
            }
            const auto grades = RimGradesOf(SpeedBandOf(c.value));
            return text + "Оберіть " + std::string(grades[0]) + " або " + std::string(grades[1]) +
                   " і повторіть розрахунок.";
        }''')
sub('calc/DesignChecks.cpp','''DesignCheck Check(CheckKind kind,''','''// The material whose speed limit a bound is, in the genitive: "сірого чавуну".
std::string MaterialGenitive(double limit) {
    if (limit == kLowBandTop) return "сірого чавуну";
    if (limit == kMiddleBandTop) return "безолов'яної бронзи";
    return "олов'яної бронзи";
}

DesignCheck Check(CheckKind kind,''')
sub('report/NoteMaterials.cpp','''b.P(&S::SigmaH0) + "·" + b.P(&S::KHL), b.V(&S::SigmaHAllow), "МПа");''','''b.P(&S::SigmaH0) + "·" + b.P(&S::KHL), b.V(&S::SigmaHAllowEstimate), "МПа");''')
sub('report/NoteMaterials.cpp','''        b.Formula("[σ]_{H} = [σ]_{H0}" + NoteBuilder::ResultEnd(b.V(&S::SigmaHAllow), "МПа"));''','''        b.Formula("[σ]_{H} = [σ]_{H0}" + NoteBuilder::ResultEnd(b.V(&S::SigmaHAllowEstimate), "МПа"));''')
sub('report/NoteSizing.cpp','''"/" + b.P(&S::SigmaHAllow) + "^{2})^{1/3}"''','''"/" + b.P(&S::SigmaHAllowEstimate) + "^{2})^{1/3}"''')
sub('report/NoteSizing.cpp','''    const std::string frictionAngle = calc::NumberText(''','''    ContactAtActualSpeed(b, s);
    const std::string frictionAngle = calc::NumberText(''')
sub('report/NoteSizing.cpp','''void EfficiencyAndForces(NoteBuilder& b, const DesignState& s) {''','''namespace {

// The allowable contact stress again at the actual sliding speed: the sizing took it at the
// expected one.
void ContactAtActualSpeed(NoteBuilder& b, const DesignState& s) {
    const calc::RimGrade* grade = calc::LookUpRimGrade(s.WheelMaterial);
    if (!grade) return;
    const calc::RimMaterial material = grade->material;
    const calc::BandStresses& stresses = calc::StressesOf(calc::BandOf(material));
    const bool hard = calc::IsHardWorm(s.WormHardness, s.WormHardnessUnit);
    const calc::ContactBase& base = hard ? stresses.contactHardWorm : stresses.contactSoftWorm;
    b.Paragraph("Допустиме контактне напруження за фактичною швидкістю ковзання (при розрахунку "
                "міжосьової відстані за очікуваною швидкістю V_{s}' = " + b.V(&S::VsEstimate) +
                " м/с було [σ]_{H} = " + b.V(&S::SigmaHAllowEstimate) + " МПа).");
    if (base.ofUltimate != 0) {
        b.Paragraph("Коефіцієнт інтенсивності спрацювання за швидкістю ковзання V_{s} = " + b.V(&S::Vs) +
                    " м/с: C_{v} = " + calc::NumberText(calc::RoundDecimals(calc::WearCoefAt(s.Vs), 3)) +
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

void EfficiencyAndForces(NoteBuilder& b, const DesignState& s) {''')
