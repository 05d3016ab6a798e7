// "&Спочатку" and the window's start (ResetToDefaults).
//
// The inputs back to their start values, every result label to "---", the later commands off,
// tab 1 in front.
#include "FormDefaults.h"
#include "StepSupport.h"

namespace tarnelo::calc {

void ResetToDefaults(DesignState& s, UiPort& ui) {
    // Writing a list's text runs no handler: the fields are set alongside.
    ui.setText("ComboBox3", kStartDriveKind);
    s.DriveKind = kStartDriveKind;
    ui.setText("ComboBox4", kStartLoadMode.item);
    s.LoadModeName = kStartLoadMode.name;
    ui.setText("ComboBox1", kStartSteel);
    s.WormMaterial = kStartSteel;
    ui.setText("ComboBox2", kStartTreatment);
    s.HeatTreatment = kStartTreatment;
    s.HardnessHRC = kStartHardness;
    Show<&DesignState::HardnessHRC>(s, ui);
    ui.setText("ComboBox5", kStartRimGrade);
    s.WheelMaterial = kStartRimGrade;
    ui.setText("ComboBox6", kStartCasting);
    s.CastingMethod = kStartCasting;
    s.RimCasting = kStartCasting;
    ui.setText("ComboBox8", kStartBronzeKind);
    s.BronzeKind = kStartBronzeKind;
    s.KFE = kStartLoadMode.kfe;
    s.KHE = kStartLoadMode.khe;
    ui.setText("fcLabel33", kStartLoadMode.genitive);

    // What the user chose on tab 5 and in the bending basis stays; the state takes it over.
    s.StampLiteral = ui.text("ComboBox7");
    s.StampDrawingTitle = ui.text("Edit18");
    s.StampScale = ui.text("ComboBox10");
    s.StampOrganization = ui.text("Edit24");
    ReadBendingBasis(s, ui);

    struct Input {
        double DesignState::*field;
        double value;
        std::string_view control;
    };
    static constexpr Input kInputs[] = {
        {&DesignState::P1, 10, "Edit1"},       {&DesignState::W1, 300, "Edit2"},
        {&DesignState::U, 25, "Edit3"},        {&DesignState::Lh, 20000, "Edit4"},
        {&DesignState::OverloadPercent, 150, "Edit5"}, {&DesignState::Q, 13, "Edit8"},
        {&DesignState::EfficiencyInput, 0.82, "Edit9"}, {&DesignState::KLoad, 1.1, "Edit7"},
        {&DesignState::HeatTransferCoef, 14, "Edit12"}, {&DesignState::ModuleCoef, 1.5, "Edit10"},
        {&DesignState::AmbientTemp, 23, "Edit13"},
    };
    for (const auto& input : kInputs) {
        s.*input.field = input.value;
        ui.setText(input.control, NumberText(input.value));
    }
    s.Z1 = 2;
    Show<&DesignState::Z1>(s, ui);
    s.Z2 = 50;
    ui.setText("Edit15", NumberText(s.Z2));
    s.Cv = 0.9;  // the text of Edit6 stays as it is

    for (const ResultLabel& row : kResultLabels) {
        if (row.dashedByReset) ui.setText(row.control, "---");
    }
    for (const VerdictLabel& verdict : kVerdictLabels) ui.setText(verdict.control, "---");

    for (auto command : {"Button6", "Button5", "Button1", "Button2", "Button7", "Button3", "N8", "N4", "N9", "N10"}) {
        ui.setEnabled(command, false);
    }
    s.Sized = false;  // a module picked now is only stored
    s.Checks.clear();
    ui.showChecks(s.Checks);
    ui.showTab(0);
}

}  // namespace tarnelo::calc
