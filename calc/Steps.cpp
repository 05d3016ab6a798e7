// The handlers and calculation steps of tabs 1 to 5.
//
// Sources of the formulas: the worm-gear design method of the machine-design course books
// (Dunaev & Lelikov, "Конструирование узлов и деталей машин"; Chernavsky et al., "Курсовое
// проектирование деталей машин"): allowable stresses of bronze and cast-iron rims by sliding
// speed, centre distance from contact strength, GOST 2144 series of centre distances and
// modules, GOST 19650 worm geometry.
#include "Steps.h"

#include <numbers>

#include "Catalogue.h"
#include "CheckedMath.h"
#include "FormDefaults.h"
#include "NumberForms.h"

namespace tarnelo::calc {
namespace {

constexpr double kPi = std::numbers::pi;

// Labels and commands by control name.
void Show(UiPort& ui, std::string_view label, double value) { ui.setText(label, NumberText(value)); }

// Rounds, stores and shows one result: later formulas use the stored, rounded value.
void Store(UiPort& ui, double& field, std::string_view label, Num value, int decimals = 3) {
    ShownNumber rounded = RoundDecimalsShown(value.v, decimals);
    field = rounded.value;
    ui.setText(label, rounded.text);
}

void Warn(UiPort& ui, std::string_view text, bool beep) {
    ui.showMessage({std::string(text), MessageKind::Message, beep});
}

void ErrorBox(UiPort& ui, std::string text, bool beep) {
    ui.showMessage({std::move(text), MessageKind::Error, beep});
}

// Runs a step; an arithmetic error stops it at the failing formula and is shown in an error box.
template <typename Body>
StepOutcome RunStep(UiPort& ui, Body&& body) {
    // The body writes straight into the state, so results stored before the failing formula
    // remain; there is no rollback. Exceptions other than CalcError pass through to the caller.
    try {
        body();
        return {};
    } catch (const CalcError& e) {
        ErrorBox(ui, e.what(), false);
        return {false, e.what()};
    }
}

// Reads a field and, when it converted, checks the value against [low, high].
void ReadInRange(UiPort& ui, std::string_view field, double& target, double low, double high) {
    const auto value = ReadPositiveNumber(ui, field);
    if (!value) return;
    // Stored before the range test: the range only advises, so a value outside it stays in force
    // after the warning. A text that does not convert leaves the target as it was.
    target = *value;
    if (target < low || target > high) {
        Warn(ui, text::kOutOfRange, false);
        ui.focus(field);
    }
}

void ReadInto(UiPort& ui, std::string_view field, double& target) {
    if (const auto value = ReadPositiveNumber(ui, field)) target = *value;
}

enum class Band { Low, Middle, High };
// The bounds belong to the lower band: 2.0 is Low, 5.0 is Middle, 5.001 is High. The load step
// chooses the list of rim grades by this function and AllowableStresses its formulas, so both must
// keep using the same one.
Band SpeedBand(double vs) { return vs <= 2 ? Band::Low : (vs <= 5 ? Band::Middle : Band::High); }

template <typename Table>
double FirstBoundAbove(const Table& table, double x, double above) {
    for (const auto& row : table) {
        if (x < row.upTo) return row.value;
    }
    return above;
}

template <typename Table>
double FirstBoundAtLeast(const Table& table, double x, double above) {
    for (const auto& row : table) {
        if (x <= row.upTo) return row.value;
    }
    return above;
}

std::vector<std::string> Items(const std::array<std::string_view, 2>& grades) {
    return {std::string(grades[0]), std::string(grades[1])};
}

void ShowStrengths(const DesignState& s, UiPort& ui) {
    ui.setText("Label12", std::to_string(s.SigmaB));
    ui.setText("Label13", std::to_string(s.SigmaT));
}

void Conclusion(UiPort& ui, std::string_view label, std::string_view prefix, std::string_view verdict) {
    // Verdict labels are hidden while there is no valid verdict, so each new one has to be made
    // visible again.
    ui.setVisible(label, true);
    std::string text(prefix);
    text += verdict;
    ui.setText(label, text);
}

constexpr std::string_view kSecured = "забезпечується";
constexpr std::string_view kNotSecured = "не забезпечується";

}  // namespace

// An empty result means that the text is no number; callers then return early and the state keeps
// the value it had.
std::optional<double> ReadPositiveNumber(UiPort& ui, std::string_view field) {
    const auto value = ParseNumber(ui.text(field));
    if (!value) {
        Warn(ui, text::kNotANumber, true);
        ui.focus(field);
        return std::nullopt;
    }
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

// Each default goes both to the state and to its control, because later steps read from both:
// AllowableStresses takes the rim grade, casting and bronze from the controls but the drive kind
// and hardness from the state.
void ResetToDefaults(DesignState& s, UiPort& ui) {
    ui.setText("ComboBox3", "нереверсивна");
    s.DriveKind = "нереверсивна";
    ui.setText("ComboBox4", "легкий");
    s.LoadModeName = "легкий";
    ui.setText("ComboBox1", "Сталь 40Х");
    s.WormMaterial = ui.text("ComboBox1");
    ui.setText("ComboBox2", "нормализация");
    s.HeatTreatment = ui.text("ComboBox2");
    s.HardnessHRC = 51;
    ui.setText("Label11", "51");
    ui.setText("ComboBox5", "Бр010Ф1");
    s.WheelMaterial = ui.text("ComboBox5");
    ui.setText("ComboBox6", "у кокіль");
    s.CastingMethod = ui.text("ComboBox6");
    ui.setText("ComboBox8", "оловяна бронза");
    // The cycle coefficients are written directly here, next to the mode they go with; later
    // changes of the mode take them from the load-mode table in ComboBox4Change.
    s.KFE = 0.01;
    s.KHE = 0.05;
    ui.setText("fcLabel33", "легкого");

    // The title block has no defaults of its own here: the state takes over whatever the controls
    // show.
    s.StampLiteral = ui.text("ComboBox7");
    s.StampDrawingTitle = ui.text("Edit18");
    s.StampScale = ui.text("ComboBox10");
    s.StampOrganization = ui.text("Edit24");

    struct Input {
        double DesignState::*field;
        double value;
        std::string_view control;
    };
    // One row holds the field, the value and the control, so the number calculated with and the
    // number shown cannot drift apart.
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
        Show(ui, input.control, input.value);
    }
    // The tooth numbers agree with the default ratio: 50 / 2 = 25.
    s.Z1 = 2;
    ui.setText("Label9", "2");
    s.Z2 = 50;
    Show(ui, "Edit15", 50);
    s.Cv = 0.9;

    static constexpr std::string_view kResultLabels[] = {
        "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
        "Label64", "Label65",
        "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
        "Label20", "Label21", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44",
        "Label45",
        "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label29", "Label30",
        "Label31", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label38",
        "Label46", "Label47", "Label48", "Label49", "Label50", "Label52",
        "Label53", "Label54", "Label55", "Label56", "Label57", "Label58", "Label59", "Label60",
        "Label62", "Label63",
        "fcLabel138", "fcLabel142", "fcLabel147", "fcLabel149", "fcLabel167", "fcLabel173",
    };
    // Runs after the defaults are shown. Label9 and Label11 are left out of the table because they
    // already carry the default thread number and hardness.
    for (auto label : kResultLabels) ui.setText(label, "---");

    // Button4, the load step, is not in this list, so the chain can only be started there; each
    // step then enables the commands that use its results.
    for (auto command : {"Button6", "Button5", "Button1", "Button2", "Button3", "N8", "N4", "N9", "N10"}) {
        ui.setEnabled(command, false);
    }
    ui.showTab(0);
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

// Takes the first band whose upper bound is not below U, so the bands have to ascend. A ratio
// above the last band changes nothing. Efficiency and q are only suggested as hints, while Z1 and
// Z2 are overwritten at once, including a tooth number typed before.
void ProposeTeeth(DesignState& s, UiPort& ui) {
    for (const auto& band : kRatioProposals) {
        if (s.U <= band.upTo) {
            s.Z1 = band.z1;
            s.Z2 = band.z2;
            ui.setText("Label9", std::to_string(s.Z1));
            Show(ui, "Edit15", s.Z2);
            ui.setHint("Edit9", band.efficiencyHint);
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
    Show(ui, "fcLabel81", s.OverloadPercent);
}

void Edit8Change(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit8", s.Q); }

void Edit9Exit(DesignState& s, UiPort& ui) {
    const auto value = ReadPositiveNumber(ui, "Edit9");
    if (!value) return;
    s.EfficiencyInput = *value;
    double low = 0, high = 0;
    // The expected efficiency falls as the ratio grows. At U = 25 the range is 0.75 to 0.82, so
    // the default entry of 0.82 just passes. The entry is stored already, and the check can only
    // warn.
    if (s.U <= 12.5) {
        low = 0.87, high = 0.92;
    } else if (s.U >= 16 && s.U <= 25) {
        low = 0.75, high = 0.82;
    } else if (s.U >= 31.5 && s.U <= 63) {
        low = 0.70, high = 0.75;
    } else {
        return;  // between the bands and above 63 nothing is checked
    }
    if (s.EfficiencyInput < low || s.EfficiencyInput > high) {
        Warn(ui, text::kOutOfRange, false);
        ui.focus("Edit9");
    }
}

void Edit15Exit(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit15", s.Z2); }

void ComboBox3Change(DesignState& s, UiPort& ui) { s.DriveKind = ui.text("ComboBox3"); }

void ComboBox4Change(DesignState& s, UiPort& ui) {
    // A text that is no known mode leaves the name and both coefficients together as they were, so
    // they never mix two modes.
    const LoadMode* mode = LookUpLoadMode(ui.text("ComboBox4"));
    if (!mode) return;
    ui.setText("fcLabel33", mode->genitive);
    s.LoadModeName = mode->name;
    s.KFE = mode->kfe;
    s.KHE = mode->khe;
}

StepOutcome Button4Click(DesignState& s, UiPort& ui) {
    return RunStep(ui, [&] {
        const Num P1 = s.P1, W1 = s.W1, U = s.U;
        Store(ui, s.P2, "Label1", P1 * s.EfficiencyInput);
        Store(ui, s.W2, "Label2", W1 / U);
        Store(ui, s.T1, "Label3", P1 * 1000 / W1);
        // From here on the formulas use the rounded results above, so the order matters. With the
        // defaults P2 = 10 · 0.82 = 8.2, W2 = 300 / 25 = 12, T2 = 8.2 · 1000 / 12 = 683.333 and
        // VsEstimate = 11.362, which is the high speed band.
        Store(ui, s.T2, "Label4", Num(s.P2) * 1000 / s.W2);
        Store(ui, s.T2max, "Label5", Num(s.OverloadPercent) * s.T2 / 100);
        Store(ui, s.VsEstimate, "Label6", 4.3 * Num(s.W2) * U * Power(s.T2, 1.0 / 3.0) / 1000);
        // Kept unrounded, unlike the two equivalent cycle numbers made from it. With the defaults
        // it is about 137 509 870.8, giving NFE2 = 1 375 098.7 and NHE2 = 6 875 493.5.
        s.NSum = (1800 * W1 * s.Lh / (kPi * U)).v;
        Show(ui, "Label64", s.KFE);
        Store(ui, s.NFE2, "Label7", Num(s.KFE) * s.NSum, 1);
        Show(ui, "Label65", s.KHE);
        Store(ui, s.NHE2, "Label8", Num(s.KHE) * s.NSum, 1);

        // The grades offered follow the expected speed, which is why the rim material can only be
        // chosen sensibly after this step.
        switch (SpeedBand(s.VsEstimate)) {
            case Band::Low:
                ui.setItems("ComboBox5", Items(kGradesLow));
                // The low-speed formulas work with the tensile strength alone, so no yield
                // strength of an earlier choice is left standing.
                s.SigmaT = 0;
                ui.setText("Label13", "0");
                break;
            case Band::Middle:
                ui.setItems("ComboBox5", Items(kGradesMiddle));
                break;
            case Band::High:
                ui.setItems("ComboBox5", Items(kGradesHigh));
                // Cv enters only the contact stress formula of the high band, so its entry field
                // is brought up here.
                for (auto control : {"fcLabel60", "fcLabel61", "Edit6"}) ui.setVisible(control, true);
                break;
        }
        // Comes last, so an arithmetic error in any formula above never enables the sizing.
        ui.setEnabled("Button6", true);
    });
}

// ---- Tab 2: materials -----------------------------------------------------------------------

void ComboBox1Change(DesignState& s, UiPort& ui) {
    // Hardness is looked up by material and treatment together, so a new material empties the
    // treatment until one is picked for it.
    ui.setText("ComboBox2", "");
    s.WormMaterial = ui.text("ComboBox1");
}

void ComboBox2Change(DesignState& s, UiPort& ui) {
    s.HeatTreatment = ui.text("ComboBox2");
    // A pair that the table does not have keeps the previous hardness, which decides between the
    // hard and the soft worm formulas in AllowableStresses.
    if (const auto hrc = LookUpHardness(ui.text("ComboBox1"), s.HeatTreatment)) {
        s.HardnessHRC = *hrc;
        ui.setText("Label11", std::to_string(*hrc));
    }
}

void ComboBox5Change(DesignState& s, UiPort& ui) {
    s.WheelMaterial = ui.text("ComboBox5");
    std::vector<std::string> castings;
    // Stays empty where the grade leaves a choice, so that the user has to pick from the list; it
    // is preset where one method is given.
    std::string castingText;
    if (s.VsEstimate < 2) {
        castings.emplace_back(kCastSand);
        castingText = kCastSand;
    }
    const std::string& grade = s.WheelMaterial;
    if (grade == "БрА10Ж4Н4") {
        castings.emplace_back(kCastCentrifugal);
        castings.emplace_back(kCastChill);
    }
    if (grade == "БрА10Ж3Мц1") {
        castings.emplace_back(kCastChill);
        castings.emplace_back(kCastSand);
    }
    if (grade == "Бр010Н1Ф1") castingText = kCastCentrifugal;
    if (grade == "Бр010Ф1") {
        castings.emplace_back(kCastChill);
        castings.emplace_back(kCastSand);
    }
    ui.setItems("ComboBox6", castings);
    ui.setText("ComboBox6", castingText);
}

void ComboBox6Change(DesignState& s, UiPort& ui) { s.CastingMethod = ui.text("ComboBox6"); }

void Edit6Exit(DesignState& s, UiPort& ui) { ReadInRange(ui, "Edit6", s.Cv, 0.8, 0.95); }

StepOutcome ComboBox8Change(DesignState& s, UiPort& ui) {
    if (ui.text("ComboBox8") != kTinBronze) return {};
    // Before the load step (or after a zero service life) there are no cycles to form KHL from.
    if (s.NHE2 == 0) return {};
    // Lets a change of the bronze refresh the allowable contact stress without a new sizing run;
    // SigmaH0 and the cycle number are taken as the last steps left them.
    return RunStep(ui, [&] {
        s.KHL = RoundDecimals(Power(1e7 / Num(s.NHE2), 1.0 / 8.0).v, 3);
        if (s.KHL > 1.15 || s.KHL < 0.67) {
            ErrorBox(ui, std::string(text::kKhlRange), true);
            ui.setText("ComboBox8", kTinFreeBronze);
        }
        Store(ui, s.SigmaHAllow, "Label19", Num(s.SigmaH0) * s.KHL);
        ui.setText("Edit27", ui.text("ComboBox8"));
    });
}

void Edit10Exit(DesignState& s, UiPort& ui) { ReadInRange(ui, "Edit10", s.ModuleCoef, 1.5, 1.7); }

namespace {
void ReadListNumber(UiPort& ui, std::string_view list, double& target) {
    if (const auto value = ParseNumber(ui.text(list))) {
        target = *value;
    } else {
        Warn(ui, text::kNotANumber, true);
        ui.focus(list);
    }
}
}  // namespace

// Only the number is stored; diameters, forces and stresses built on the previous module stay
// until Geometry runs again.
void ComboBox9Change(DesignState& s, UiPort& ui) { ReadListNumber(ui, "ComboBox9", s.M); }
void ComboBox11Change(DesignState& s, UiPort& ui) { ReadListNumber(ui, "ComboBox11", s.AwStd); }

// ---- Tab 2: sizing, then tab 3: geometry, efficiency and forces ------------------------------

namespace {

void AllowableStresses(DesignState& s, UiPort& ui) {
    s.ESteel = 210000;
    Show(ui, "Label10", s.ESteel);

    const std::string grade = ui.text("ComboBox5");
    const std::string casting = ui.text("ComboBox6");
    const RimStrength* rim = LookUpRimStrength(grade, casting);
    // Rows without a casting method hold the strengths of grades that need no such distinction.
    // When no row is found, the strengths already in the state remain.
    if (rim && rim->casting.empty()) {
        s.SigmaB = rim->sigmaB;
        s.SigmaT = rim->sigmaT;
        ShowStrengths(s, ui);
    }

    // Basic allowable bending stress of the rim: a fully reversed cycle has the lower fatigue
    // limit (0.16 sB for bronze, 0.075 sB for cast iron) than a pulsating one
    // (0.25 sT + 0.08 sB for bronze, 0.12 sB for cast iron).
    const Band band = SpeedBand(s.VsEstimate);
    // Two flags rather than one, because a text that is neither kind must not fall into one of the
    // formulas; SigmaF0 is then not written.
    const bool reversing = s.DriveKind == kReversing;
    const bool nonReversing = s.DriveKind == kNonReversing;
    if (band == Band::Low && (reversing || nonReversing)) {
        const Num f0 = reversing ? 0.075 * Num(s.SigmaB) : 0.12 * Num(s.SigmaB);
        Store(ui, s.SigmaF0, "Label15", f0);
    }

    if (rim && !rim->casting.empty()) {
        s.SigmaB = rim->sigmaB;
        s.SigmaT = rim->sigmaT;
        ShowStrengths(s, ui);
    }

    const Num sigmaB = s.SigmaB, sigmaT = s.SigmaT;
    if (band != Band::Low && (reversing || nonReversing)) {
        // For example, sB = 200 and sT = 150 give 0.16 · 200 = 32 for a reversing drive and 0.25 ·
        // 150 + 0.08 · 200 = 53.5 for a non-reversing one.
        const Num f0 = reversing ? 0.16 * sigmaB : 0.25 * sigmaT + 0.08 * sigmaB;
        Store(ui, s.SigmaF0, "Label15", f0);
    }
    // The limits for a short overload rest on the tensile strength in the low band and on the
    // yield strength in the other two, as the low-speed rims may have no yield strength to start
    // from.
    switch (band) {
        case Band::Low:
            Store(ui, s.SigmaHmaxAllow, "Label16", 1.65 * sigmaB);
            Store(ui, s.SigmaFmaxAllow, "Label17", 0.75 * sigmaB);
            break;
        case Band::Middle:
            Store(ui, s.SigmaHmaxAllow, "Label16", 2 * sigmaT);
            Store(ui, s.SigmaFmaxAllow, "Label17", 0.8 * sigmaT);
            break;
        case Band::High:
            Store(ui, s.SigmaHmaxAllow, "Label16", 4 * sigmaT);
            Store(ui, s.SigmaFmaxAllow, "Label17", 0.8 * sigmaT);
            break;
    }

    // Basic allowable contact stress; a hardened worm (HRC >= 45) allows more.
    const bool hard = s.HardnessHRC >= 45;
    const Num vs = s.VsEstimate;
    Num h0;
    // In the lower two bands the stress falls with speed: a hard worm gets 200 - 35 · 1.2 = 158 at
    // Vs = 1.2 and 300 - 25 · 4 = 200 at Vs = 4, a soft one 25 less. In the high band speed counts
    // only through Cv.
    switch (band) {
        case Band::Low: h0 = hard ? 200 - 35 * vs : 175 - 35 * vs; break;
        case Band::Middle: h0 = hard ? 300 - 25 * vs : 275 - 25 * vs; break;
        case Band::High: h0 = hard ? 0.8 * sigmaB * s.Cv : 0.75 * sigmaB * s.Cv; break;
    }
    Store(ui, s.SigmaH0, "Label14", h0);

    const std::string bronze = ui.text("ComboBox8");
    if (bronze == kTinBronze) {
        for (auto control : {"fcLabel65", "fcLabel66", "Label18"}) ui.setVisible(control, true);
        // The factor is rounded before it is used. With 6 875 493.5 equivalent cycles it is (1e7 /
        // 6 875 493.5)^(1/8) = 1.048; more cycles than 1e7 bring it below 1 and lower the
        // allowable stress.
        Store(ui, s.KHL, "Label18", Power(1e7 / Num(s.NHE2), 1.0 / 8.0));
        Store(ui, s.SigmaHAllow, "Label19", Num(s.SigmaH0) * s.KHL);
    } else if (bronze == kTinFreeBronze) {
        // Without tin the life factor plays no part, so its row is hidden and the basic stress is
        // allowed unchanged.
        for (auto control : {"fcLabel65", "fcLabel66", "Label18"}) ui.setVisible(control, false);
        Store(ui, s.SigmaHAllow, "Label19", s.SigmaH0);
    }
}

void Sizing(DesignState& s, UiPort& ui) {
    const Num allow = s.SigmaHAllow;
    // The factor 1000 turns the torque from N·m into N·mm. For T2 = 683.333 and an allowable
    // stress of 200 the distance is 61 · (683 333 / 40 000)^(1/3), about 157.1.
    Store(ui, s.AwMin, "Label43", 61 * Power(1000 * Num(s.T2) / (allow * allow), 1.0 / 3.0));

    const PickedValue aw = PickStandardValue(kCentreDistanceSeries, s.AwMin);
    // Above the series the largest standard distance is taken with a warning and the run goes on.
    // The series holds texts, so its last entry has to be parsed.
    if (aw.overflow) {
        Warn(ui, text::kAwOverflow, false);
        s.AwStd = ParseNumber(kCentreDistanceSeries.back()).value_or(0);
    } else {
        s.AwStd = aw.value;
    }
    Show(ui, "ComboBox11", s.AwStd);

    // Z2 is still the number entered or proposed and can be zero, which has to be caught before
    // the division below.
    if (s.Z2 == 0) throw CalcError(std::string(text::kZeroTeeth));
    // Uses the tooth number as it came in; Z2 becomes Z1 · U only further down, so moving that
    // line up could change the module. With ModuleCoef 1.5, AwStd 160 and 50 teeth the result is
    // 4.8.
    Store(ui, s.MCalc, "Label41", Num(s.ModuleCoef) * s.AwStd / s.Z2);

    const PickedValue m = PickStandardValue(kModuleSeries, s.MCalc);
    if (m.overflow) Warn(ui, text::kModuleOverflow, false);
    s.M = m.value;  // above the series the computed module itself stands
    Show(ui, "ComboBox9", s.M);

    Store(ui, s.Z2, "Label40", Num(s.Z1) * s.U);
    Store(ui, s.QMin, "Label42", 0.212 * Num(s.Z2));
    s.QAccepted = s.Q;
    Show(ui, "Label45", s.QAccepted);
    Store(ui, s.UActual, "Label39", Num(s.Z2) / s.Z1);

    if (ui.isChecked("RadioButton1")) {
        for (auto control : {"fcLabel63", "fcLabel62", "Label20"}) ui.setVisible(control, true);
        // With 1 375 098.7 equivalent cycles the factor is (1e6 / 1 375 098.7)^(1/9) = 0.965,
        // inside the range. Fewer than 1e6 cycles would give more than 1 and are held to 1.
        s.KFL = RoundDecimals(Power(1e6 / Num(s.NFE2), 1.0 / 9.0).v, 3);
        if (s.KFL > 1 || s.KFL < 0.54) {
            // The textbooks limit the bending life factor to 0.54...1: take the nearer bound.
            s.KFL = s.KFL > 1 ? 1.0 : 0.54;
            ErrorBox(ui, std::string(text::kKflRange) + ". Прийнято Kfl=" + NumberText(s.KFL), true);
        }
        Show(ui, "Label20", s.KFL);
        Store(ui, s.SigmaFAllow, "Label21", Num(s.SigmaF0) * s.KFL);
    } else {
        // With the other basis selected the basic bending stress is allowed without a life factor,
        // so that row disappears.
        for (auto control : {"fcLabel63", "fcLabel62", "Label20"}) ui.setVisible(control, false);
        Store(ui, s.SigmaFAllow, "Label21", s.SigmaF0);
    }

    // The shift makes up what the standard distance and module leave over. With AwStd 160, M 5, 50
    // teeth and q 13 it is 160 / 5 - (50 + 13) / 2 = 0.5. The limits -1 and 1 themselves are
    // accepted.
    Store(ui, s.X, "Label44", Num(s.AwStd) / s.M - (Num(s.Z2) + s.QAccepted) / 2, 1);
    if (s.X < -1 || s.X > 1) {
        Warn(ui, text::kShiftRange, false);
        ui.showTab(0);
        ui.focus("Edit15");
    }
}

void Geometry(DesignState& s, UiPort& ui) {
    const Num M = s.M;
    // Carrying on with M 5, q 13, 50 teeth and x 0.5: d1 = 65, d2 = 250, da1 = 75, da2 = 265, df1
    // = 53 and df2 = 243. The gear's tooth depth is (265 - 243) / 2 = 11 = 2.2 · 5, and the
    // distance comes back to 315 / 2 + 2.5 = 160.
    Store(ui, s.D1, "Label29", M * s.QAccepted);
    Store(ui, s.D2, "Label30", M * s.Z2);
    Store(ui, s.Da1, "Label31", 2 * M + s.D1);
    Store(ui, s.Da2, "Label32", 2 * M * (1 + Num(s.X)) + s.D2);
    Store(ui, s.Df1, "Label33", Num(s.D1) - 2.4 * M);
    // A tool shift moves the whole tooth: the root rises with the tip, the depth stays 2.2 m.
    Store(ui, s.Df2, "Label34", Num(s.D2) - 2 * M * (1.2 - Num(s.X)));
    // The shift brings the gear to the accepted standard distance.
    Store(ui, s.Aw, "Label35", (Num(s.D1) + s.D2) / 2 + Num(s.X) * M);
    // The widths depend on the number of worm threads. For two threads and the gear above, b2 =
    // 0.355 · 160 = 56.8 and b1 = (0.06 · 50 + 11) · 5 = 70.
    if (s.Z1 == 1 || s.Z1 == 2) {
        Store(ui, s.B2, "Label38", 0.355 * Num(s.Aw));
        Store(ui, s.B1, "Label36", (0.06 * Num(s.Z2) + 11) * M);
    } else if (s.Z1 == 4) {
        Store(ui, s.B2, "Label38", 0.315 * Num(s.Aw));
        Store(ui, s.B1, "Label36", (0.09 * Num(s.Z2) + 12.5) * M);
    }
    Store(ui, s.Ha, "Label37", M);
    Store(ui, s.Hf, "Label22", 1.2 * M);
    Store(ui, s.H, "Label23", 2.2 * M);
    Store(ui, s.S, "Label24", (kPi / 2) * M);
    // The angle is taken from the rounded tangent: 2 / 13 gives 0.154, hence 8.755 degrees.
    Store(ui, s.TanGamma, "Label25", Num(s.Z1) / s.QAccepted);
    Store(ui, s.Gamma, "Label26", Atan(s.TanGamma) * 180 / kPi);
    // Goes back to radians from the rounded angle in degrees, so the sliding speed and the
    // equivalent tooth number agree with the angle shown. For 8.755 degrees, W1 300 and d1 65, Vs
    // is 9.865 and 50 teeth count as 51.789.
    const Num gammaRad = Num(s.Gamma) * kPi / 180;
    const Num cosGamma = Cos(gammaRad);
    Store(ui, s.Vs, "Label27", 0.5 * Num(s.W1) * s.D1 / (1000 * cosGamma));
    Store(ui, s.Zv2, "Label46", Num(s.Z2) / Power(cosGamma, 3));
    const double decrement =
        FirstBoundAtLeast(kEfficiencyDecrement, s.VsEstimate, kEfficiencyDecrementAbove);
    // P2 and T2 still rest on the entered efficiency; this reduced one goes into the heat balance
    // of the verification.
    Store(ui, s.Efficiency, "Label47", Num(s.EfficiencyInput) - decrement);
    // Twice the torque over the diameter, with N·m turned into N·mm: 2 · 683.333 · 1000 / 250 =
    // 5466.664. Each force uses the torque and the diameter of its own shaft.
    Store(ui, s.Ft2, "Label48", 2 * Num(s.T2) * 1000 / s.D2);
    Store(ui, s.Ft1, "Label49", 2 * Num(s.T1) * 1000 / s.D1);
    // The radial force is kept unrounded; only its label shows it rounded.
    s.Fr = (Num(s.Ft2) * Tan(20 * kPi / 180)).v;
    Show(ui, "Label50", RoundDecimals(s.Fr, 3));
    Store(ui, s.V2, "Label52", 0.5 * Num(s.W2) * s.D2 / 1000);

    ui.setText("Edit27", ui.text("ComboBox8"));
    // Comes after every formula, so the verification is never offered for a geometry that stopped
    // half-way.
    ui.setEnabled("Button5", true);
}

}  // namespace

// The order is fixed: Sizing needs the allowable stresses, and Geometry needs M, X and QAccepted
// from Sizing. As all three share one RunStep, an error in one skips the rest.
StepOutcome Button6Click(DesignState& s, UiPort& ui) {
    return RunStep(ui, [&] {
        AllowableStresses(s, ui);
        Sizing(s, ui);
        Geometry(s, ui);
    });
}

// Repeats the geometry with the module as it stands in the state. Button6Click would choose M anew
// and lose a module picked by hand.
StepOutcome ComputeGeometry(DesignState& s, UiPort& ui) {
    return RunStep(ui, [&] { Geometry(s, ui); });
}

// ---- Tab 4: verification --------------------------------------------------------------------

void Edit7Exit(DesignState& s, UiPort& ui) { ReadInRange(ui, "Edit7", s.KLoad, 1.1, 1.3); }
void Edit12Exit(DesignState& s, UiPort& ui) { ReadInRange(ui, "Edit12", s.HeatTransferCoef, 9, 17); }
void Edit13Change(DesignState& s, UiPort& ui) { ReadInto(ui, "Edit13", s.AmbientTemp); }

StepOutcome Button5Click(DesignState& s, UiPort& ui) {
    // Reads the load factor again, so that a number typed in a field not yet left still counts.
    Edit7Exit(s, ui);
    return RunStep(ui, [&] {
        const Num M = s.M;
        // With d1 65, d2 250, T2 683.333 and a load factor of 1.1 the stress is 480 / 250 ·
        // sqrt(11 564.1), about 206.5.
        Store(ui, s.SigmaH, "Label53",
              (480 / Num(s.D2)) * Sqrt(Num(s.T2) * s.KLoad * 1000 / s.D1));
        const double allow = s.SigmaHAllow;
        // The stress has to lie close to the allowable one, from 15 % below to 3 % above: for 200
        // that is 170 to 206. A gear far below the limit is therefore reported too.
        const bool contactOk = (0.85 * Num(allow)).v <= s.SigmaH && s.SigmaH <= (1.03 * Num(allow)).v;
        if (!contactOk) Warn(ui, text::kContactBand, false);
        Conclusion(ui, "fcLabel138", "Стійкість зубців проти заїдання і втомного викришування ",
                   contactOk ? kSecured : kNotSecured);

        // Contact stress grows with the root of the torque, so an overload of 150 % raises it by a
        // factor of about 1.225.
        Store(ui, s.SigmaHmax, "Label54", Num(s.SigmaH) * Sqrt(Num(s.T2max) / s.T2));
        Conclusion(ui, "fcLabel142", "Контактна міцність зубців ",
                   s.SigmaHmax > s.SigmaHmaxAllow ? kNotSecured : kSecured);

        // Chosen by the equivalent tooth number, not the real one, because the tooth is judged in
        // its normal section.
        s.YF2 = FirstBoundAbove(kToothFormFactor, s.Zv2, kToothFormFactorAbove);
        Store(ui, s.SigmaF, "Label55", 0.7 * Num(s.YF2) * s.Ft2 * s.KLoad / (Num(s.B2) * M));
        Conclusion(ui, "fcLabel147", "Втомна міцність зубців при згині ",
                   s.SigmaF > s.SigmaFAllow ? kNotSecured : kSecured);

        // Bending stress is proportional to the torque, so the same overload of 150 % counts in
        // full here, by 1.5.
        Store(ui, s.SigmaFmax, "Label56", Num(s.SigmaF) * s.T2max / s.T2);
        Conclusion(ui, "fcLabel149", "Міцність ", s.SigmaFmax > s.SigmaFmaxAllow ? kNotSecured : kSecured);

        // The tangential and the radial force act on the worm at right angles, so they add up as a
        // root of squares.
        Store(ui, s.FWorm, "Label57", Sqrt(Num(s.Ft1) * s.Ft1 + Num(s.Fr) * s.Fr));
        // The worm is taken as a beam of its root diameter, supported at both ends and loaded in
        // the middle, hence F · L³ / (48 · E · I). For the example gear the deflection is about
        // 0.005 against an allowed 0.01 · 5 = 0.05.
        Store(ui, s.I0, "Label58", kPi * Power(s.Df1, 4) / 64);
        Store(ui, s.SupportSpan, "Label59", 0.8 * Num(s.D2));
        Store(ui, s.Deflection, "Label60",
              Power(s.SupportSpan, 3) * s.FWorm / (48 * Num(s.ESteel) * s.I0));
        Store(ui, s.DeflectionAllow, "Label62", 0.01 * M);
        Conclusion(ui, "fcLabel167", "Жорсткість червяка ",
                   s.Deflection > s.DeflectionAllow ? "не достатня" : "достатня");

        s.HousingArea = FirstBoundAtLeast(kHousingArea, s.Aw, kHousingAreaAbove);
        // The lost power in watts, spread over the housing, added to the ambient temperature. With
        // efficiency 0.8, P1 10, coefficient 14 and area 2 this is 2000 / 28 + 23 = 94.4, above
        // the limit of 85.
        Store(ui, s.OilTemp, "Label63",
              (1 - Num(s.Efficiency)) * s.P1 * 1000 / (Num(s.HeatTransferCoef) * s.HousingArea) +
                  s.AmbientTemp);
        Conclusion(ui, "fcLabel173", "Температурна умова роботи ",
                   s.OilTemp > 85 ? "не виконується" : "виконується");

        // A half goes to the even neighbour: 265 + 6 · 5 / (2 + 2) = 272.5 becomes 272.
        s.DaM2 = RoundHalfEven((Num(s.Da2) + 6 * M / (Num(s.Z1) + 2)).v);

        // Scale of the drawing: every holding row writes, the last one wins.
        const double sheet = s.DaM2 + 60, span = s.Aw + 60;
        // The order of the rows is the rule: the enlarging ones run from wide to narrow. A sheet
        // of 80 meets the first three and ends at 2,5:1. When no row holds, the scale shown before
        // stays.
        const struct {
            bool holds;
            std::string_view text;
        } rows[] = {
            {sheet < 250, "1:1"},
            {sheet < 125, "2:1"},
            {sheet < 90, "2,5:1"},
            {sheet < 62, "4:1"},
            {sheet < 50, "5:1"},
            {sheet > 250 && span < 500, "1:2"},
            {sheet > 500 && span < 700, "1:2,5"},
            {sheet > 700 && span < 1000, "1:4"},
            {sheet > 1000 && span < 2000, "1:5"},
        };
        for (const auto& row : rows) {
            if (row.holds) ui.setText("ComboBox10", row.text);
        }

        // The commands go on whatever the verdicts say; only an arithmetic error above keeps them
        // from being enabled.
        for (auto command : {"Button1", "N8", "N4"}) ui.setEnabled(command, true);
    });
}

// ---- Tab 5 -----------------------------------------------------------------------------------

void Button1Click(DesignState& s, UiPort& ui) {
    // The title block is copied only when this command runs, so a text edited afterwards reaches
    // the state with the next press. The table pairs each control with its member, and a new entry
    // needs only a row there.
    for (const auto& entry : kStampEntries) s.*entry.member = ui.text(entry.control);
    ui.setEnabled("Button2", true);
    ui.setEnabled("N9", true);
}

}  // namespace tarnelo::calc
