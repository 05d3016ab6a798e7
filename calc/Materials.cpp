// Materials of tab 2: worm steel and hardness, rim grade and casting, Cv, bronze kind.
//
// The kind of the rim material follows the grade and brings the contact life factor with it. A
// list's text is read as the item it names, whatever look-alike letters it was typed with.
//
// Source: Dunaev & Lelikov, "Конструирование узлов и деталей машин": rim materials by sliding
// speed, KHL = (10^7 / NHE2)^(1/8) held to 0.67 ... 1.15 for tin bronzes.
#include "StepSupport.h"

namespace tarnelo::calc {

void ComboBox2Change(DesignState& s, UiPort& ui) {
    s.HeatTreatment = ListTextOf("HeatTreatment", ui.text("ComboBox2"));
    if (const auto hardness = LookUpHardness(s.WormMaterial, s.HeatTreatment)) {
        s.WormHardness = hardness->value;
        s.WormHardnessUnit = hardness->unit;
        ShowWormHardness(s, ui);
    }
}

// A new steel keeps the treatment picked (every steel of the list has both) and its hardness
// follows at once: an emptied treatment box left the former steel's hardness in the state, and
// a run made its documents with it.
void ComboBox1Change(DesignState& s, UiPort& ui) {
    s.WormMaterial = ListTextOf("WormMaterial", ui.text("ComboBox1"));
    if (ui.text("ComboBox2").empty()) ui.setText("ComboBox2", s.HeatTreatment);
    ComboBox2Change(s, ui);
}

// The casting list of a grade: sand casting first at low sliding speed, then the castings the
// strength table knows for the grade.
void ComboBox5Change(DesignState& s, UiPort& ui) {
    s.WheelMaterial = ListTextOf("WheelMaterial", ui.text("ComboBox5"));
    const RimCastings castings = RimCastingsOf(s.WheelMaterial, s.VsEstimate);
    std::vector<std::string> items;
    for (int i = 0; i < castings.count; ++i) items.emplace_back(castings.items[static_cast<std::size_t>(i)]);
    ui.setItems("ComboBox6", items);
    ui.setText("ComboBox6", castings.shown);
    s.RimCasting = castings.shown;  // the user's pick, CastingMethod, stays as it was
    // The kind is the grade's: the kind box offers it alone. Only a tin bronze is rated with the
    // wear coefficient Cv, whatever band the expected speed fell in.
    if (const RimGrade* row = LookUpRimGrade(s.WheelMaterial)) {
        for (auto control : kWearCoefRow) ui.setVisible(control, row->material == RimMaterial::TinBronze);
        const std::string_view kind = KindText(row->material);
        ui.setItems("ComboBox8", {std::string(kind)});
        ui.setText("ComboBox8", kind);
        s.BronzeKind = kind;
    }
}

void ComboBox6Change(DesignState& s, UiPort& ui) {
    s.CastingMethod = ListTextOf("CastingMethod", ui.text("ComboBox6"));
    s.RimCasting = s.CastingMethod;
}

void Edit6Exit(DesignState& s, UiPort& ui) { ReadInRange(s, ui, "Edit6", kWearCoefRange); }

StepOutcome ComboBox8Change(DesignState& s, UiPort& ui) {
    s.BronzeKind = ListTextOf("BronzeKind", ui.text("ComboBox8"));
    // A kind that contradicts the grade (typed, or from a design file) gives way to the grade's:
    // the life factor of a tin bronze on a tin-free bronze or cast iron would overrate the rim.
    if (const RimGrade* row = LookUpRimGrade(s.WheelMaterial)) {
        const std::string_view kind = KindText(row->material);
        if (s.BronzeKind != kind) {
            Warn(ui,
                 "Вид матеріалу вінця «" + s.BronzeKind + "» не відповідає марці " + s.WheelMaterial +
                     ": прийнято «" + std::string(kind) + "».",
                 false);
            ui.setText("ComboBox8", kind);
            s.BronzeKind = kind;
        }
    }
    if (s.BronzeKind != kTinBronze) return {};
    // Before the load step (or after a zero service life) there are no cycles to form KHL from.
    if (s.NHE2 == 0) return {};
    return RunStep(ui, [&] {
        // Out of its range the factor is held to the nearer bound; the rim stays a tin bronze (a
        // switch to tin-free bronze would let a longer life raise the allowable stress).
        s.KHL = HeldLifeFactor(ui, ContactLifeFactor(s.NHE2), kContactLifeFactorRange, text::kKhlRange,
                               "KHL")
                    .value;
        Store<&DesignState::SigmaHAllow>(s, ui, Num(s.SigmaH0) * s.KHL);
        s.SigmaHAllowEstimate = s.SigmaHAllow;
        ui.setText("Edit27", RimMaterialText(s.WheelMaterial));
    });
}

}  // namespace tarnelo::calc
