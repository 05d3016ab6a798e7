// What the form holds before any handler runs: the design-time texts, lists and hints of the
// input controls. The window builds its controls from these tables; the headless form starts
// from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "DesignState.h"

namespace tarnelo::calc {

struct ControlText {
    std::string_view control;
    std::string_view text;
};

inline constexpr ControlText kFormStartTexts[] = {
    // Tab 1
    {"Edit1", "10"}, {"Edit2", "300"}, {"Edit3", "25"}, {"Edit4", "20000"}, {"Edit5", "150"},
    {"Edit8", "13"}, {"Edit9", "0,82"}, {"Edit15", "50"},
    {"ComboBox3", "нереверсивна"}, {"ComboBox4", "легкий"},
    // Tab 2
    {"ComboBox1", "Сталь 40Х"}, {"ComboBox2", "нормализация"}, {"ComboBox5", "Бр010Ф1"},
    {"ComboBox6", "у кокіль"}, {"Edit6", "0,9"}, {"ComboBox8", "оловяна бронза"},
    {"Edit10", "1,5"}, {"ComboBox9", ""}, {"ComboBox11", ""},
    // Tab 4
    {"Edit7", "1,1"}, {"Edit12", "12"}, {"Edit13", "22"},
    // Tab 5: title block
    {"Edit22", " "}, {"Edit26", " "}, {"Edit21", " "}, {"Edit20", " "}, {"Edit19", " "},
    {"Edit28", " "}, {"Edit14", "ВЕЛКО.ДМ."}, {"Edit18", "  Колесо черв'ячне"}, {"Edit27", " "},
    {"ComboBox7", "У"}, {"Edit29", " "}, {"ComboBox10", ""}, {"Edit31", " 1"}, {"Edit32", " 1"},
    {"Edit24", "ВЕЛКО "},
    // Technical requirements, one line per line break
    {"Memo1",
     "1. Неуказанные радиусы 5мм max.\n2. Уклоны формовочные 3'.\n"
     "3. Неуказанные предельные отклонения размеров +t/2."},
    {"RadioButton1", "1"},  // checked
    {"RadioButton2", "0"},
};

struct ControlItems {
    std::string_view control;
    std::array<std::string_view, 11> items;
    int count;
};

inline constexpr ControlItems kFormStartItems[] = {
    {"ComboBox1", {"Cталь 45", "Cталь 50", "Cталь 40Г2", "Сталь 40Х", "Cталь 40ХН", "Cталь 35ХГСА"}, 6},
    {"ComboBox2", {"гартування з видпусканням", "нормализация"}, 2},
    {"ComboBox3", {"нереверсивна", "реверсивна"}, 2},
    {"ComboBox4",
     {"легкий", "середний нормальний", "середний ривноймовирний", "важкий", "постийний"}, 5},
    {"ComboBox7", {"У", "Р"}, 2},
    {"ComboBox8", {"оловяна бронза", "безоловяна бронза"}, 2},
    {"ComboBox9", {"2", "2,5", "3,15", "4", "5", "6,3", "8", "10", "12,5", "16", "20"}, 11},
    {"ComboBox10", {"5:1", "4:1", "2,5:1", "2:1", "1:1", "1:2", "1:2,5", "1:4", "1:5"}, 9},
    {"ComboBox11", {"40", "50", "63", "80", "100", "125", "160", "200", "250", "315", "400"}, 11},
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

// Controls hidden until a step shows them.
inline constexpr std::array<std::string_view, 15> kStartHidden{
    "Edit6", "fcLabel60", "fcLabel61",                 // Cv row
    "fcLabel65", "fcLabel66", "Label18",               // Khl row
    "fcLabel63", "fcLabel62", "Label20",               // Kfl row
    "fcLabel138", "fcLabel142", "fcLabel147", "fcLabel149", "fcLabel167", "fcLabel173"};

}  // namespace tarnelo::calc
