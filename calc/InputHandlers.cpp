// Input handlers: the entry fields and lists of tabs 1, 2 and 4.
//
// Reading a typed number, the checked ranges, the gear-ratio proposal of worm threads and wheel
// teeth, load mode, drive kind, the picks of the standard series and the bending basis.
#include "StepSupport.h"

namespace tarnelo::calc {

std::optional<double> ReadNumber(UiPort& ui, std::string_view field) {
    const auto value = ParseNumber(ui.text(field));
    if (!value) {
        Warn(ui, text::kNotANumber, true);
        ui.focus(field);
    }
    return value;
}

std::optional<double> ReadPositiveNumber(UiPort& ui, std::string_view field) {
    const auto value = ReadNumber(ui, field);
    if (!value) return std::nullopt;
    if (*value < 0) {
        Warn(ui, text::kNegative, true);
        ui.focus(field);
    }
    if (*value == 0) {
        Warn(ui, text::kZero, true);
        ui.focus(field);
    }
    return *value;
}

// ---- Tab 1 ----------------------------------------------------------------------------------

void Edit1Exit(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit1", s.P1); }
void Edit2Exit(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit2", s.W1); }

void Edit3Exit(DesignState& s, UiPort& ui) {
    const auto value = ReadPositiveNumber(ui, "Edit3");
    if (!value) return;
    s.U = *value;
    ProposeTeeth(s, ui);
}

// Worm threads and wheel teeth by the gear ratio: four threads up to 12.5, two up to 25, one
// above, with wheel teeth from the series 32, 40, 50, 63 (Dunaev & Lelikov).
void ProposeTeeth(DesignState& s, UiPort& ui) {
    for (const auto& band : kRatioProposals) {
        if (s.U <= band.upTo) {
            s.Z1 = band.z1;
            s.Z2 = band.z2;
            Show<&DesignState::Z1>(s, ui);
            ui.setText("Edit15", NumberText(s.Z2));
            ui.setHint("Edit9", band.efficiency->hint);
            ui.setHint("Edit8", band.qHint);
            return;
        }
    }
}

void Edit4Change(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit4", s.Lh); }

void Edit5Exit(DesignState& s, UiPort& ui) {
    const auto value = ReadPositiveNumber(ui, "Edit5");
    if (!value) return;
    s.OverloadPercent = *value;
    Show<&DesignState::OverloadPercent>(s, ui);
}

void Edit8Change(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit8", s.Q); }

void Edit9Exit(DesignState& s, UiPort& ui) {
    const auto value = ReadPositiveNumber(ui, "Edit9");
    if (!value) return;
    s.EfficiencyInput = *value;
    for (const auto& band : kEfficiencyBands) {
        if (s.U >= band.uFrom && s.U <= band.uTo) {
            if (s.EfficiencyInput < band.efficiency.low || s.EfficiencyInput > band.efficiency.high) {
                Warn(ui, text::kOutOfRange, false);
                ui.focus("Edit9");
            }
            return;
        }
    }
}

void Edit15Exit(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit15", s.Z2); }

void ComboBox3Change(DesignState& s, UiPort& ui) {
    s.DriveKind = ListTextOf("DriveKind", ui.text("ComboBox3"));
}

void ComboBox4Change(DesignState& s, UiPort& ui) {
    const LoadMode* mode = LookUpLoadMode(ListTextOf("LoadMode", ui.text("ComboBox4")));
    if (!mode) return;
    ui.setText("fcLabel33", mode->genitive);
    s.LoadModeName = mode->item.text;
    s.KFE = mode->kfe;
    s.KHE = mode->khe;
}

// ---- Tab 2: the lower part ------------------------------------------------------------------

void Edit10Exit(DesignState& s, UiPort& ui) { ReadInRange(ui, "Edit10", s.ModuleCoef, kModuleCoefRange); }

bool ReadListNumber(UiPort& ui, std::string_view list, double& target) {
    const auto value = ParseNumber(ui.text(list));
    if (!value) {
        Warn(ui, text::kNotANumber, true);
        ui.focus(list);
        return false;
    }
    target = *value;
    return true;
}

void ComboBox11Change(DesignState& s, UiPort& ui) { ReadListNumber(ui, "ComboBox11", s.AwStd); }

void ReadBendingBasis(DesignState& s, UiPort& ui) {
    s.BendingBasis = ui.isChecked("RadioButton1") ? kBendingOfBronze : kBendingOfTeeth;
}
void RadioButton1Click(DesignState& s, UiPort& ui) { ReadBendingBasis(s, ui); }
void RadioButton2Click(DesignState& s, UiPort& ui) { ReadBendingBasis(s, ui); }

// ---- Tab 4 ----------------------------------------------------------------------------------

void Edit7Exit(DesignState& s, UiPort& ui) { ReadInRange(ui, "Edit7", s.KLoad, kLoadFactorRange); }
void Edit12Exit(DesignState& s, UiPort& ui) {
    ReadInRange(ui, "Edit12", s.HeatTransferCoef, kHeatTransferCoefRange);
}
// A temperature: zero and frost are valid, only a text that is no number is refused.
void Edit13Change(DesignState& s, UiPort& ui) {
    if (const auto value = ReadNumber(ui, "Edit13")) s.AmbientTemp = *value;
}

}  // namespace tarnelo::calc
