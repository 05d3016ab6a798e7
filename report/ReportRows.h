// The rows of the calculation report, one entry per sheet row: the name, symbol and unit texts,
// a quantity's taken from its quantity row, and where column D takes its value from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "calc/DesignState.h"
#include "calc/Quantities.h"
#include "calc/Steps.h"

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
// A row of a quantity: its words, symbol and unit, and its value.
template <typename Field>
constexpr ReportRow Q(int row, Field S::*field) {
    const calc::Quantity& q = calc::QuantityOf(field);
    ValueSource value;
    if constexpr (std::is_same_v<Field, double>) value = {ValueKind::Number, field, {}, {}, {}};
    if constexpr (std::is_same_v<Field, std::int32_t>) value = {ValueKind::Integer, {}, field, {}, {}};
    if constexpr (std::is_same_v<Field, std::string>) value = {ValueKind::Text, {}, {}, field, {}};
    return {row, RowKind::Data, q.words, q.symbol, q.unit, value};
}
constexpr ReportRow Heading(int row) {
    return {row, RowKind::Heading, "Найменування параметра", "Позначення", "Одиниця",
            Literal("Значення")};
}
}  // namespace rows_detail

inline constexpr int kReportRowCount = 65;
inline constexpr int kReportColumnCount = 4;

// Symbols are marked as the quantity rows write them; the sheet shows them on one line. Row 55
// shows the computed efficiency, row 12 the one entered.
inline constexpr std::array<ReportRow, kReportRowCount> kReportRows = [] {
    using namespace rows_detail;
    return std::array<ReportRow, kReportRowCount>{{
        {1, RowKind::Title, calc::text::kProgramTitle, "", "", None()},
        {2, RowKind::Section, "Вихідні дані", "", "", None()},
        Heading(3),
        Q(4, &S::P1), Q(5, &S::W1), Q(6, &S::U), Q(7, &S::Lh), Q(8, &S::LoadModeName),
        Q(9, &S::DriveKind), Q(10, &S::OverloadPercent), Q(11, &S::Q), Q(12, &S::EfficiencyInput),
        {13, RowKind::Section, "Розраховані значення", "", "", None()},
        Heading(14),
        Q(15, &S::Z1), Q(16, &S::Z2), Q(17, &S::P2), Q(18, &S::W2), Q(19, &S::T1), Q(20, &S::T2),
        Q(21, &S::T2max), Q(22, &S::Vs), Q(23, &S::WormMaterial), Q(24, &S::HeatTreatment),
        Q(25, &S::WormHardness), Q(26, &S::WheelMaterial), Q(27, &S::CastingMethod),
        Q(28, &S::SigmaB), Q(29, &S::SigmaT), Q(30, &S::SigmaH0), Q(31, &S::SigmaF0),
        Q(32, &S::SigmaHmaxAllow), Q(33, &S::SigmaFmaxAllow), Q(34, &S::BronzeKind),
        Q(35, &S::SigmaHAllow), Q(36, &S::SigmaFAllow), Q(37, &S::Aw), Q(38, &S::M), Q(39, &S::X),
        Q(40, &S::D1), Q(41, &S::D2), Q(42, &S::Da1), Q(43, &S::Da2), Q(44, &S::Df1),
        Q(45, &S::Df2), Q(46, &S::B2), Q(47, &S::B1), Q(48, &S::Ha), Q(49, &S::Hf), Q(50, &S::H),
        Q(51, &S::S), Q(52, &S::Gamma), Q(53, &S::Ft2), Q(54, &S::Ft1), Q(55, &S::Efficiency),
        Q(56, &S::Fr), Q(57, &S::V2), Q(58, &S::SigmaH), Q(59, &S::SigmaHmax), Q(60, &S::SigmaF),
        Q(61, &S::FWorm), Q(62, &S::I0), Q(63, &S::Deflection), Q(64, &S::DeflectionAllow),
        Q(65, &S::OilTemp),
    }};
}();

}  // namespace tarnelo::report
