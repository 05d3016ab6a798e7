// The rows of the calculation report, one entry per sheet row: the name, symbol and unit texts
// and where column D takes its value from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/DesignState.h"

namespace tarnelo::report {

// How a row is laid out: the merged title, a merged section heading, the column headings, or a
// row of the table.
enum class RowKind { Title, Section, Heading, Data };

// Where the value cell (column D) comes from.
enum class ValueKind { None, Literal, Number, Integer, Text };

struct ValueSource {
    ValueKind kind = ValueKind::None;
    double calc::DesignState::*number = nullptr;
    std::int32_t calc::DesignState::*integer = nullptr;
    std::string calc::DesignState::*text = nullptr;
    std::string_view literal;
};

struct ReportRow {
    int row;  // sheet row, from 1
    RowKind kind;
    std::string_view name;    // A
    std::string_view symbol;  // B
    std::string_view unit;    // C
    ValueSource value;        // D
};

namespace rows_detail {
using S = calc::DesignState;
constexpr ValueSource None() {
    return {};
}
constexpr ValueSource Literal(std::string_view t) {
    return {ValueKind::Literal, {}, {}, {}, t};
}
constexpr ValueSource Num(double S::*f) {
    return {ValueKind::Number, f, {}, {}, {}};
}
constexpr ValueSource Int(std::int32_t S::*f) {
    return {ValueKind::Integer, {}, f, {}, {}};
}
constexpr ValueSource Text(std::string S::*f) {
    return {ValueKind::Text, {}, {}, f, {}};
}
}  // namespace rows_detail

inline constexpr int kReportRowCount = 68;
inline constexpr int kReportColumnCount = 4;

// Look-alike letters are deliberate: "Р1", "Н1", "бВ", "Іо" and "ІУІ" are Cyrillic, "P2", "H|"
// and "C|" Latin. The vertical bar belongs to the cell text. Row 58 shows the computed
// efficiency; rows 25, 55 and 65 carry the units of hardness, angle and moment of inertia.
inline constexpr std::array<ReportRow, kReportRowCount> kReportRows = [] {
    using namespace rows_detail;
    return std::array<ReportRow, kReportRowCount>{{
        {1, RowKind::Title, "Розрахунок червячної передачі", "", "", None()},
        {2, RowKind::Section, "Вихідні данні", "", "", None()},
        {3, RowKind::Heading, "Найменування параметра", "Обозн.", "Одиниці", Literal("Значення")},
        {4, RowKind::Data, "Потужність на валу червяка", "Р1", "кВт", Num(&S::P1)},
        {5, RowKind::Data, "Кутова швидкість червяка", "W1", "рад/с", Num(&S::W1)},
        {6, RowKind::Data, "Передаточне число передачі", "u1", "", Num(&S::U)},
        {7, RowKind::Data, "Строк служби передачі", "Lh", "год.", Num(&S::Lh)},
        {8, RowKind::Data, "Режим навантаження", "", "", Text(&S::LoadModeName)},
        {9, RowKind::Data, "Передача", "", "", Text(&S::DriveKind)},
        {10, RowKind::Data, "Можливі короткочасні перевантаження", "", "%|",
         Num(&S::OverloadPercent)},
        {11, RowKind::Data, "Коефіцієнт діаметра червяка", "q1", "", Num(&S::Q)},
        {12, RowKind::Data, "КПД передачі", "кпд", "", Num(&S::EfficiencyInput)},
        {13, RowKind::Section, "Розраховані значення", "", "", None()},
        {14, RowKind::Heading, "Найменування параметра", "Обозн.", "Одиниці", Literal("Значення")},
        {15, RowKind::Data, "Число заходів червяка", "Z1", "", Int(&S::Z1)},
        {16, RowKind::Data, "Число зубців червячного колеса", "Z2", "", Num(&S::Z2)},
        {17, RowKind::Data, "Потужність на веденому валу", "P2", "кВт", Num(&S::P2)},
        {18, RowKind::Data, "Кутова швидкість веденого валу", "W2", "рад/с", Num(&S::W2)},
        {19, RowKind::Data, "Обертові моменти на ведучому валу", "T1", "Нм", Num(&S::T1)},
        {20, RowKind::Data, "Обертові моменти на веденому валу", "T2", "Нм", Num(&S::T2)},
        {21, RowKind::Data, "Макс. обертовий момент під час короткочасн. перевантажень до", "T2max",
         "Нм", Num(&S::T2max)},
        {22, RowKind::Data, "Швидкість ковзання в зачепленні", "Vs", "м/с", Num(&S::Vs)},
        {23, RowKind::Data, "Матеріал червяка", "", "", Text(&S::WormMaterial)},
        {24, RowKind::Data, "- термообробка", "", "", Text(&S::HeatTreatment)},
        {25, RowKind::Data, "- твердість", "Н1", "", Int(&S::WormHardness)},
        {26, RowKind::Data, "Матеріал вінця червячного колеса", "", "", Text(&S::WheelMaterial)},
        {27, RowKind::Data, "- спосіб відливання", "", "", Text(&S::CastingMethod)},
        {28, RowKind::Data, "- границя міцності", "бВ", "МПа", Int(&S::SigmaB)},
        {29, RowKind::Data, "- границя текучесті:", "бт", "МПа", Int(&S::SigmaT)},
        {30, RowKind::Data, "", "[б]но", "МПа", Num(&S::SigmaH0)},
        {31, RowKind::Data, "", "[б]fо", "МПа", Num(&S::SigmaF0)},
        {32, RowKind::Data, "", "[б]нmax", "МПа", Num(&S::SigmaHmaxAllow)},
        {33, RowKind::Data, "", "[б]fmax", "МПа", Num(&S::SigmaFmaxAllow)},
        {34, RowKind::Data, "Матеріал червячного колеса", "", "", Text(&S::BronzeKind)},
        {35, RowKind::Data, "Допустиме контактне напруження", "[б]н", "МПа", Num(&S::SigmaHAllow)},
        {36, RowKind::Data, "Допустиме напруження на згин", "[б]f", "МПа", Num(&S::SigmaFAllow)},
        {37, RowKind::Data, "Міжосьова відстань червячної передачі", "aw", "мм", Num(&S::Aw)},
        {38, RowKind::Data, "Модуль червячної передачі", "m|", "мм", Num(&S::M)},
        {39, RowKind::Data, "Коефіцієнт зсуву інструмента при нарізанні зубців", "x|", "",
         Num(&S::X)},
        {40, RowKind::Data, "Ділильні діаметри:", "", "", None()},
        {41, RowKind::Data, "- червяка", "d1", "мм", Num(&S::D1)},
        {42, RowKind::Data, "- червячного колеса", "d2", "мм", Num(&S::D2)},
        {43, RowKind::Data, "Діаметри вершин:", "", "", None()},
        {44, RowKind::Data, "- витків червяка", "da1", "мм", Num(&S::Da1)},
        {45, RowKind::Data, "- зубців колеса", "da2", "мм", Num(&S::Da2)},
        {46, RowKind::Data, "Діаметри впадин:", "", "", None()},
        {47, RowKind::Data, "- витків червяка", "df1", "мм", Num(&S::Df1)},
        {48, RowKind::Data, "- зубців колеса", "df2", "мм", Num(&S::Df2)},
        {49, RowKind::Data, "Ширина вінця червячного колеса", "b2", "мм", Num(&S::B2)},
        {50, RowKind::Data, "Довжина нарізувальної частини червяка", "b1", "мм", Num(&S::B1)},
        {51, RowKind::Data, "Висота головки витка червяка та зубця", "ha", "мм", Num(&S::Ha)},
        {52, RowKind::Data, "Висота ніжки витка червяка та зубця", "hf", "мм", Num(&S::Hf)},
        {53, RowKind::Data, "Висота витка та зубця", "h|", "мм", Num(&S::H)},
        {54, RowKind::Data, "Розрахункова товщина витка", "s|", "мм", Num(&S::S)},
        {55, RowKind::Data, "Ділильний кут підйому лінії витка червяка", "y|", "град",
         Num(&S::Gamma)},
        {56, RowKind::Data, "Колова сила на колесі і осьова на червяку", "Ft2=Fa1", "H|",
         Num(&S::Ft2)},
        {57, RowKind::Data, "Колова сила на червяку і осьова на колесі", "Ft1=Fa2", "H|",
         Num(&S::Ft1)},
        {58, RowKind::Data, "Розрахунковий ККД передачі", "кпд", "", Num(&S::Efficiency)},
        {59, RowKind::Data, "Радиальна сила на червяку і колесі", "Fr1=Fr2", "H|", Num(&S::Fr)},
        {60, RowKind::Data, "Колова швидкість колеса", "V2", "м/с", Num(&S::V2)},
        {61, RowKind::Data, "Розрахункове контактне напруження", "бн", "МПа", Num(&S::SigmaH)},
        {62, RowKind::Data, "Розрахункова контакта міцність", "бнmax", "МПа", Num(&S::SigmaHmax)},
        {63, RowKind::Data, "Втомна міцність зубців при згині", "бf", "МПа", Num(&S::SigmaF)},
        {64, RowKind::Data, "Рівнодійна радиальноїта колової сил на червяк", "F|", "H|",
         Num(&S::FWorm)},
        {65, RowKind::Data, "Осьовий момент інерції перерізу червяка", "Іо", "мм⁴", Num(&S::I0)},
        {66, RowKind::Data, "Розрахункова стрілка прогину червяка", "y|", "мм",
         Num(&S::Deflection)},
        {67, RowKind::Data, "Допустима стрілка прогину", "ІУІ", "мм", Num(&S::DeflectionAllow)},
        {68, RowKind::Data, "Температура мастила", "tm", "C|", Num(&S::OilTemp)},
    }};
}();

}  // namespace tarnelo::report
