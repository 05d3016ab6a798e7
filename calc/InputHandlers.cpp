// Input handlers: the entry fields and lists of tabs 1, 2 and 4.
//
// Reading a typed number, the checked ranges, the gear-ratio proposal of worm threads and wheel
// teeth, load mode, drive kind, the picks of the standard series and the bending basis.
#include "StepSupport.h"

namespace tarnelo::calc {

namespace {

bool Blank(std::string_view text) {
    for (char c : text) {
        if (c != ' ' && c != '\t') return false;
    }
    return true;
}

}  // namespace

void RefuseEntry(const DesignState& s, UiPort& ui, const InputLimit& limit, std::string_view typed,
                 std::string_view why) {
    ErrorBox(ui, std::string(limit.name) + ": «" + std::string(typed) + "» — " + std::string(why), true);
    // The field shows the value the calculation keeps, and the user stays in it.
    ui.setText(limit.control, NumberText(s.*limit.field));
    ui.focus(limit.control);
}

std::optional<double> ReadEntry(const DesignState& s, UiPort& ui, std::string_view field) {
    const InputLimit* limit = LimitOfControl(field);
    if (!limit) throw std::logic_error("Поле " + std::string(field) + " не має меж");
    const std::string typed = ui.text(field);
    const std::optional<double> value = ParseNumber(typed);
    std::optional<std::string> why;
    if (!value) {
        why = std::string(Blank(typed) ? "порожньо" : "не число") + "; має бути " + AcceptedText(*limit);
    } else {
        why = Refusal(*limit, *value);
    }
    if (why) {
        RefuseEntry(s, ui, *limit, typed, *why);
        return std::nullopt;
    }
    return value;
}

bool ReadInto(DesignState& s, UiPort& ui, std::string_view field) {
    const auto value = ReadEntry(s, ui, field);
    if (value) s.*LimitOfControl(field)->field = *value;
    return value.has_value();
}

// A value the calculation can use but the method does not advise: which input, the value and
// the advised range ("Вибране значення поза діапазоном." named none of them).
std::string OutOfRangeText(std::string_view field, double value, Range range) {
    return std::string(LimitOfControl(field)->name) + " = " + NumberText(value) +
           " поза рекомендованим діапазоном " + NumberText(range.low) + "…" + NumberText(range.high) +
           ": значення прийнято, перевірте його.";
}

bool ReadInRange(DesignState& s, UiPort& ui, std::string_view field, Range range) {
    if (!ReadInto(s, ui, field)) return false;
    const double value = s.*LimitOfControl(field)->field;
    if (value < range.low || value > range.high) {
        Warn(ui, OutOfRangeText(field, value, range), false);
        ui.focus(field);
    }
    return true;
}

// ---- Tab 1 ----------------------------------------------------------------------------------

void Edit1Exit(DesignState& s, UiPort& ui) { ReadInto(s, ui, "Edit1"); }
void Edit2Exit(DesignState& s, UiPort& ui) { ReadInto(s, ui, "Edit2"); }

void Edit3Exit(DesignState& s, UiPort& ui) {
    if (ReadInto(s, ui, "Edit3")) ProposeTeeth(s, ui);
}

// Worm threads by the gear ratio: four threads up to 12.5, two up to 25, one above (Dunaev &
// Lelikov). The wheel teeth are the whole number nearest Z1·U, a half going up: at the ratios
// of the series that is the table's 32, 40, 50, 63, and between them the teeth the sizing
// builds the gear with, so the module is computed with the teeth the wheel gets.
void ProposeTeeth(DesignState& s, UiPort& ui) {
    const RatioProposal* band = &RatioProposalFor(s.U);
    s.Z1 = band->z1;
    s.Z2 = std::round((Num(s.Z1) * s.U).v);
    Show<&DesignState::Z1>(s, ui);
    ui.setText("Edit15", NumberText(s.Z2));
    ui.setHint("Edit9", band->efficiency->hint);
    ui.setHint("Edit8", band->qHint);
}

void Edit4Change(DesignState& s, UiPort& ui) { ReadInto(s, ui, "Edit4"); }

void Edit5Exit(DesignState& s, UiPort& ui) {
    if (ReadInto(s, ui, "Edit5")) Show<&DesignState::OverloadPercent>(s, ui);
}

void Edit8Change(DesignState& s, UiPort& ui) { ReadInto(s, ui, "Edit8"); }

void Edit9Exit(DesignState& s, UiPort& ui) {
    if (!ReadInto(s, ui, "Edit9")) return;
    for (const auto& band : kEfficiencyBands) {
        if (s.U >= band.uFrom && s.U <= band.uTo) {
            if (s.EfficiencyInput < band.efficiency.low || s.EfficiencyInput > band.efficiency.high) {
                Warn(ui, OutOfRangeText("Edit9", s.EfficiencyInput, band.efficiency), false);
                ui.focus("Edit9");
            }
            return;
        }
    }
}

// Teeth typed by the user are used for everything or refused: a whole number that agrees with
// the threads and the ratio, since the sizing builds the wheel with Z1·U teeth.
void Edit15Exit(DesignState& s, UiPort& ui) {
    const auto value = ReadEntry(s, ui, "Edit15");
    if (!value) return;
    if (!TeethAgree(*value, s.Z1, s.U)) {
        // The teeth of another thread count choose that worm: Z2 = 80 at U = 20 is a gear of
        // four threads (as the variant search may propose and a design file then keeps).
        const auto threads = ThreadsOfTeeth(*value, s.U);
        if (!threads) {
            RefuseEntry(s, ui, *LimitOfControl("Edit15"), ui.text("Edit15"), "має бути " + TeethAccepted(s.Z1, s.U));
            return;
        }
        s.Z1 = *threads;
        Show<&DesignState::Z1>(s, ui);
    }
    s.Z2 = *value;
}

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

void Edit10Exit(DesignState& s, UiPort& ui) { ReadInRange(s, ui, "Edit10", kModuleCoefRange); }

bool ReadListNumber(UiPort& ui, std::string_view list, double& target) {
    const std::string typed = ui.text(list);
    const auto value = ParseNumber(typed);
    if (!value) {
        Warn(ui, text::NotANumber(typed), true);
        ui.focus(list);
        return false;
    }
    target = *value;
    return true;
}

// A centre distance picked before the sizing: the sizing takes it when the contact strength
// needs less.
void ComboBox11Change(DesignState& s, UiPort& ui) { ReadListNumber(ui, "ComboBox11", s.AwPick); }

void ReadBendingBasis(DesignState& s, UiPort& ui) {
    s.BendingBasis = ui.isChecked("RadioButton1") ? kBendingOfBronze : kBendingOfTeeth;
}
void RadioButton1Click(DesignState& s, UiPort& ui) { ReadBendingBasis(s, ui); }
void RadioButton2Click(DesignState& s, UiPort& ui) { ReadBendingBasis(s, ui); }

// ---- Tab 4 ----------------------------------------------------------------------------------

void Edit7Exit(DesignState& s, UiPort& ui) { ReadInRange(s, ui, "Edit7", kLoadFactorRange); }
void Edit12Exit(DesignState& s, UiPort& ui) {
    ReadInRange(s, ui, "Edit12", kHeatTransferCoefRange);
}

void Edit33Exit(DesignState& s, UiPort& ui) { ReadInRange(s, ui, "Edit33", kBaseHeatShareRange); }

void Edit34Exit(DesignState& s, UiPort& ui) { ReadInRange(s, ui, "Edit34", kFinAreaFactorRange); }

void CheckBox1Click(DesignState& s, UiPort& ui) { s.Fan = ui.isChecked("CheckBox1") ? 1 : 0; }

// A temperature: zero and frost are valid, down to absolute zero.
void Edit13Change(DesignState& s, UiPort& ui) { ReadInto(s, ui, "Edit13"); }

}  // namespace tarnelo::calc
