// What the form holds before any handler runs.
//
// The design-time texts and lists of the input controls, the lists and start choices taken from
// the catalogue. The window builds its controls from these tables; the headless form starts
// from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Catalogue.h"
#include "DesignState.h"
#include "DesignTables.h"
#include "ResultLabels.h"

namespace tarnelo::calc {

// The choices the form starts with, which "&Спочатку" puts back.
inline constexpr std::string_view kStartDriveKind = kNonReversing;
inline constexpr const LoadMode& kStartLoadMode = kLoadModes[0];
inline constexpr std::string_view kStartSteel = kSteels[3].steel;
// A worm hardened and ground, as the course books intend for a worm gear: the start design.
inline constexpr std::string_view kStartTreatment = kHardenedAndTempered;
inline constexpr Hardness kStartHardness = *LookUpHardness(kStartSteel, kStartTreatment);
inline constexpr std::string_view kStartRimGrade = kRimGrades[5].grade;
inline constexpr std::string_view kStartCasting = kCastChill;
inline constexpr std::string_view kStartBronzeKind = KindText(kRimGrades[5].material);  // the start grade's

// Letters of the title block's "Літ." box.
inline constexpr std::array<std::string_view, 2> kStampLiterals{"У", "Р"};

struct ControlText {
    std::string_view control;
    std::string_view text;
};

// The start values of the numeric inputs, which the window shows at start and "&Спочатку" puts
// back: the value and the text the field shows for it (the same number, a test reads it back).
struct StartNumber {
    std::string_view control;
    double DesignState::*field;
    double value;
    std::string_view text;
};
inline constexpr StartNumber kStartNumbers[] = {
    // Tab 1
    {"Edit1", &DesignState::P1, 10, "10"},
    {"Edit2", &DesignState::W1, 300, "300"},
    {"Edit3", &DesignState::U, 25, "25"},
    {"Edit4", &DesignState::Lh, 20000, "20000"},
    {"Edit5", &DesignState::OverloadPercent, 150, "150"},
    {"Edit8", &DesignState::Q, 13, "13"},
    {"Edit9", &DesignState::EfficiencyInput, 0.82, "0,82"},
    {"Edit15", &DesignState::Z2, 50, "50"},  // Z1 = 2 threads at U = 25
    // Tab 2
    {"Edit6", &DesignState::Cv, 0.9, "0,9"},
    {"Edit10", &DesignState::ModuleCoef, 1.5, "1,5"},
    // Tab 4
    {"Edit7", &DesignState::KLoad, 1.1, "1,1"},
    {"Edit12", &DesignState::HeatTransferCoef, 14, "14"},
    {"Edit13", &DesignState::AmbientTemp, 23, "23"},
    {"Edit33", &DesignState::BaseHeatShare, 0, "0"},
    {"Edit34", &DesignState::FinAreaFactor, 1, "1"},
};
inline constexpr int kStartThreads = 2;

namespace form_defaults_detail {
inline constexpr ControlText kStartChoicesAndEntries[] = {
    // Tab 1
    {"ComboBox3", kStartDriveKind}, {"ComboBox4", kStartLoadMode.item.text},
    // Tab 2
    {"ComboBox1", kStartSteel}, {"ComboBox2", kStartTreatment}, {"ComboBox5", kStartRimGrade},
    {"ComboBox6", kStartCasting}, {"ComboBox8", kStartBronzeKind},
    {"ComboBox9", ""}, {"ComboBox11", ""},
    // Tab 4
    {"CheckBox1", "0"},
    // Tab 5: title block
    {"Edit22", " "}, {"Edit26", " "}, {"Edit21", " "}, {"Edit20", " "}, {"Edit19", " "},
    {"Edit28", " "}, {"Edit14", "ВЕЛКО.ДМ."}, {"Edit18", "  Колесо черв'ячне"}, {"Edit27", " "},
    {"ComboBox7", kStampLiterals[0]}, {"Edit29", " "}, {"ComboBox10", ""}, {"Edit31", " 1"},
    {"Edit32", " 1"}, {"Edit24", "ВЕЛКО "},
    // Tab 5: the worm's shaft, every size computed
    {"Edit40", ""}, {"Edit41", ""}, {"Edit42", ""}, {"Edit43", ""}, {"Edit44", ""}, {"Edit45", ""},
    // Technical requirements, one line per line break
    {"Memo1",
     "1. Невказані радіуси не більше 5 мм.\n2. Формувальні ухили 3°.\n"
     "3. Невказані граничні відхилення розмірів ±t/2."},
    {"RadioButton1", "1"},  // checked
    {"RadioButton2", "0"},
};
}  // namespace form_defaults_detail

// Every text the form starts with: the numbers, then the lists, the title block and the choices.
inline constexpr auto kFormStartTexts = [] {
    using form_defaults_detail::kStartChoicesAndEntries;
    std::array<ControlText, std::size(kStartNumbers) + std::size(kStartChoicesAndEntries)> all{};
    std::size_t n = 0;
    for (const StartNumber& number : kStartNumbers) all[n++] = {number.control, number.text};
    for (const ControlText& text : kStartChoicesAndEntries) all[n++] = text;
    return all;
}();

struct ControlItems {
    std::string_view control;
    std::array<std::string_view, 11> items;
    int count;
};

namespace form_defaults_detail {
// The items of a list: the texts of the tables given, one after the other.
template <typename... Tables>
constexpr ControlItems Items(std::string_view control, const Tables&... tables) {
    ControlItems list{control, {}, 0};
    auto append = [&list](const auto& table) {
        for (const auto& row : table) {
            if constexpr (requires { row.steel; }) {
                list.items.at(list.count++) = row.steel;
            } else if constexpr (requires { row.item; }) {
                list.items.at(list.count++) = row.item.text;
            } else if constexpr (requires { row.text; }) {
                list.items.at(list.count++) = row.text;
            } else if constexpr (requires { row.scale; }) {
                list.items.at(list.count++) = row.scale;
            } else {
                list.items.at(list.count++) = row;
            }
        }
    };
    (append(tables), ...);
    return list;
}
}  // namespace form_defaults_detail

inline constexpr ControlItems kFormStartItems[] = {
    form_defaults_detail::Items("ComboBox1", kSteels),
    form_defaults_detail::Items("ComboBox2", kHeatTreatments),
    form_defaults_detail::Items("ComboBox3", kDriveKinds),
    form_defaults_detail::Items("ComboBox4", kLoadModes),
    form_defaults_detail::Items("ComboBox7", kStampLiterals),
    form_defaults_detail::Items("ComboBox8", kBronzeKinds),
    form_defaults_detail::Items("ComboBox9", kModuleSeries),
    form_defaults_detail::Items("ComboBox10", kSheetScales),
    form_defaults_detail::Items("ComboBox11", kCentreDistanceSeries),
};

// Title-block entries of tab 5 in the order they are stored, with their fields' names.
struct StampEntry {
    std::string_view control;
    std::string_view field;  // the field's name, as the batch design file names it
    std::string DesignState::*member;
};
inline constexpr std::array<StampEntry, 15> kStampEntries{{
    {"Edit22", "StampDeveloper", &DesignState::StampDeveloper},
    {"Edit26", "StampChecker", &DesignState::StampChecker},
    {"Edit21", "StampTechControl", &DesignState::StampTechControl},
    {"Edit20", "StampChief", &DesignState::StampChief},
    {"Edit19", "StampNormControl", &DesignState::StampNormControl},
    {"Edit28", "StampApprover", &DesignState::StampApprover},
    {"Edit14", "StampDocumentCode", &DesignState::StampDocumentCode},
    {"Edit18", "StampDrawingTitle", &DesignState::StampDrawingTitle},
    {"Edit27", "StampMaterial", &DesignState::StampMaterial},
    {"ComboBox7", "StampLiteral", &DesignState::StampLiteral},
    {"Edit29", "StampMass", &DesignState::StampMass},
    {"ComboBox10", "StampScale", &DesignState::StampScale},
    {"Edit31", "StampSheet", &DesignState::StampSheet},
    {"Edit32", "StampSheets", &DesignState::StampSheets},
    {"Edit24", "StampOrganization", &DesignState::StampOrganization},
}};

// Rows a step shows or hides with their captions: the wear coefficient (shown by the load step
// in the high band), the contact and bending life factors (by the sizing).
inline constexpr std::array<std::string_view, 3> kWearCoefRow{"fcLabel60", "fcLabel61", "Edit6"};
inline constexpr std::array<std::string_view, 3> kContactLifeFactorRow{"fcLabel65", "fcLabel66",
                                                                       "Label18"};
inline constexpr std::array<std::string_view, 3> kBendingLifeFactorRow{"fcLabel63", "fcLabel62",
                                                                       "Label20"};

// Controls hidden until a step shows them: those rows and the verdicts.
inline constexpr auto kStartHidden = [] {
    std::array<std::string_view, 10 + kVerdictLabels.size()> hidden{};
    std::size_t n = 0;
    for (const auto& row : {kWearCoefRow, kContactLifeFactorRow, kBendingLifeFactorRow}) {
        for (std::string_view control : row) hidden[n++] = control;
    }
    for (const auto& verdict : kVerdictLabels) hidden[n++] = verdict.control;
    hidden[n++] = kHeatRemedyLabel;
    return hidden;
}();

}  // namespace tarnelo::calc
