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
    ui.setText("ComboBox4", kStartLoadMode.item.text);
    s.LoadModeName = kStartLoadMode.item.text;
    ui.setText("ComboBox1", kStartSteel);
    s.WormMaterial = kStartSteel;
    ui.setText("ComboBox2", kStartTreatment);
    s.HeatTreatment = kStartTreatment;
    s.WormHardness = kStartHardness.value;
    s.WormHardnessUnit = kStartHardness.unit;
    ShowWormHardness(s, ui);
    ui.setText("ComboBox5", kStartRimGrade);
    s.WheelMaterial = kStartRimGrade;
    ui.setText("ComboBox6", kStartCasting);
    s.CastingMethod = kStartCasting;
    s.RimCasting = kStartCasting;
    ui.setItems("ComboBox8", {std::string(kStartBronzeKind)});  // the kind follows the grade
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

    for (const StartNumber& input : kStartNumbers) {
        s.*input.field = input.value;
        ui.setText(input.control, input.text);
    }
    s.Fan = 0;
    ui.setText("CheckBox1", "0");
    s.AwPick = 0;  // the sizing takes the distance the contact strength needs
    s.Heat = {};
    ui.setText(kHeatRemedyLabel, "");
    ui.setVisible(kHeatRemedyLabel, false);
    s.Z1 = kStartThreads;
    Show<&DesignState::Z1>(s, ui);

    for (const ResultLabel& row : kResultLabels) {
        if (row.dashedByReset) ui.setText(row.control, "---");
    }
    for (const VerdictLabel& verdict : kVerdictLabels) {
        ui.setText(verdict.control, "---");
        ui.setVisible(verdict.control, false);
    }

    for (auto command : {"Button6", "Button5", "Button1", "Button2", "Button7", "Button3", "N8", "N4", "N9", "N10"}) {
        ui.setEnabled(command, false);
    }
    s.Sized = false;  // a module picked now is only stored
    s.Loaded = false;
    s.Verified = false;
    s.Checks.clear();
    ui.showChecks(s.Checks);
    ui.showTab(0);
}

}  // namespace tarnelo::calc
