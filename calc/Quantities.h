// Every quantity of the design once: its field, its words, its symbol, its unit and its decimals.
//
// The window's rows, the report's rows, the note's tables and the variant table's header take
// their texts from here. Symbols are written as the course books print them, with "_{…}" for a
// subscript and "^{…}" for a superscript ("[σ]_{H0}", "d_{a2}"); `SymbolRuns` splits them,
// `PlainSymbol` gives them on one line where the medium has no sub- and superscripts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DesignState.h"

namespace tarnelo::calc {

struct Quantity {
    double DesignState::*number = nullptr;
    std::int32_t DesignState::*integer = nullptr;
    std::string DesignState::*text = nullptr;
    std::string_view words;   // what it is, in a sentence's case ("Потужність на валу черв'яка")
    std::string_view symbol;  // marked as above; empty for a quantity without one
    std::string_view unit;    // SI with its Ukrainian symbol; empty for a pure number
    // Stored through RoundDecimals to this many decimals and shown as stored; 0: stored as the
    // step or the user gives it and shown as it is.
    int decimals = 0;
};

namespace quantities_detail {
using S = DesignState;
constexpr Quantity N(double S::*f, std::string_view words, std::string_view symbol,
                     std::string_view unit, int decimals = 3) {
    return {f, nullptr, nullptr, words, symbol, unit, decimals};
}
constexpr Quantity Given(double S::*f, std::string_view words, std::string_view symbol,
                         std::string_view unit) {
    return {f, nullptr, nullptr, words, symbol, unit, 0};
}
constexpr Quantity I(std::int32_t S::*f, std::string_view words, std::string_view symbol,
                     std::string_view unit) {
    return {nullptr, f, nullptr, words, symbol, unit, 0};
}
constexpr Quantity T(std::string S::*f, std::string_view words) {
    return {nullptr, nullptr, f, words, {}, {}, 0};
}
}  // namespace quantities_detail

// Units, each written once.
namespace unit {
inline constexpr std::string_view kKilowatt = "кВт";
inline constexpr std::string_view kRadPerSecond = "рад/с";
inline constexpr std::string_view kHour = "год";
inline constexpr std::string_view kNewtonMetre = "Н·м";
inline constexpr std::string_view kNewton = "Н";
inline constexpr std::string_view kMetrePerSecond = "м/с";
inline constexpr std::string_view kMegapascal = "МПа";
inline constexpr std::string_view kMillimetre = "мм";
inline constexpr std::string_view kMillimetre4 = "мм⁴";
inline constexpr std::string_view kDegree = "°";
inline constexpr std::string_view kCelsius = "°C";
inline constexpr std::string_view kPercent = "%";
inline constexpr std::string_view kSquareMetre = "м²";
inline constexpr std::string_view kHeatTransfer = "Вт/(м²·°C)";
}  // namespace unit

inline constexpr auto kQuantities = [] {
    using namespace quantities_detail;
    using namespace unit;
    return std::to_array<Quantity>({
        // Load data (tab 1), as the user gives them
        Given(&S::P1, "Потужність на валу черв'яка", "P_{1}", kKilowatt),
        Given(&S::W1, "Кутова швидкість черв'яка", "ω_{1}", kRadPerSecond),
        Given(&S::U, "Передаточне число", "u", ""),
        Given(&S::Lh, "Строк служби передачі", "L_{h}", kHour),
        T(&S::LoadModeName, "Режим навантаження"),
        T(&S::DriveKind, "Передача"),
        Given(&S::OverloadPercent, "Короткочасні перевантаження", "p", kPercent),
        Given(&S::Q, "Коефіцієнт діаметра черв'яка", "q", ""),
        Given(&S::EfficiencyInput, "ККД передачі (попередньо)", "η′", ""),
        N(&S::Z2, "Число зубців черв'ячного колеса", "z_{2}", ""),
        I(&S::Z1, "Число заходів черв'яка", "z_{1}", ""),
        // Load step
        N(&S::P2, "Потужність на веденому валу", "P_{2}", kKilowatt),
        N(&S::W2, "Кутова швидкість веденого вала", "ω_{2}", kRadPerSecond),
        N(&S::T1, "Обертовий момент на ведучому валу", "T_{1}", kNewtonMetre),
        N(&S::T2, "Обертовий момент на веденому валу", "T_{2}", kNewtonMetre),
        N(&S::T2max, "Найбільший обертовий момент під час короткочасних перевантажень",
          "T_{2max}", kNewtonMetre),
        N(&S::VsEstimate, "Очікувана швидкість ковзання в зачепленні", "V_{s}′", kMetrePerSecond),
        Given(&S::KFE, "Коефіцієнт еквівалентності при розрахунку на згин", "K_{FE}", ""),
        Given(&S::KHE, "Коефіцієнт еквівалентності при розрахунку на контактну витривалість",
              "K_{HE}", ""),
        Given(&S::NSum, "Сумарне число циклів навантаження зубців колеса", "N_{Σ}", ""),
        N(&S::NFE2, "Еквівалентне число циклів при розрахунку на згин", "N_{FE}", "", 1),
        N(&S::NHE2, "Еквівалентне число циклів при розрахунку на контактну витривалість",
          "N_{HE}", "", 1),
        // Materials and allowable stresses (tab 2)
        T(&S::WormMaterial, "Матеріал черв'яка"),
        T(&S::HeatTreatment, "Термообробка черв'яка"),
        // HB or HRC by the treatment (WormHardnessUnit): the value's text carries it.
        I(&S::WormHardness, "Твердість витків черв'яка", "", ""),
        T(&S::WheelMaterial, "Матеріал вінця черв'ячного колеса"),
        T(&S::CastingMethod, "Спосіб відливання вінця"),
        T(&S::BronzeKind, "Вид матеріалу вінця"),
        I(&S::SigmaB, "Границя міцності матеріалу вінця", "σ_{В}", kMegapascal),
        I(&S::SigmaT, "Границя текучості матеріалу вінця", "σ_{Т}", kMegapascal),
        Given(&S::Cv, "Коефіцієнт інтенсивності спрацювання зубців", "C_{v}", ""),
        Given(&S::ESteel, "Модуль пружності сталі черв'яка", "E", kMegapascal),
        N(&S::SigmaH0, "Основне допустиме контактне напруження", "[σ]_{H0}", kMegapascal),
        N(&S::SigmaF0, "Основне допустиме напруження згину", "[σ]_{F0}", kMegapascal),
        N(&S::SigmaHmaxAllow, "Граничне допустиме контактне напруження", "[σ]_{Hmax}",
          kMegapascal),
        N(&S::SigmaFmaxAllow, "Граничне допустиме напруження згину", "[σ]_{Fmax}", kMegapascal),
        N(&S::KHL, "Коефіцієнт довговічності при розрахунку на контактну витривалість", "K_{HL}",
          ""),
        N(&S::SigmaHAllow, "Допустиме контактне напруження", "[σ]_{H}", kMegapascal),
        // Rounded and held to its range by the sizing.
        Given(&S::KFL, "Коефіцієнт довговічності при розрахунку на згин", "K_{FL}", ""),
        N(&S::SigmaFAllow, "Допустиме напруження згину", "[σ]_{F}", kMegapascal),
        // Sizing
        Given(&S::ModuleCoef, "Коефіцієнт модуля", "k_{m}", ""),
        N(&S::AwMin, "Мінімальна міжосьова відстань", "a_{w min}", kMillimetre),
        Given(&S::AwStd, "Міжосьова відстань за стандартним рядом", "a_{w}", kMillimetre),
        N(&S::MCalc, "Розрахунковий модуль", "m′", kMillimetre),
        Given(&S::M, "Модуль", "m", kMillimetre),
        N(&S::QMin, "Мінімальний коефіцієнт діаметра черв'яка", "q_{min}", ""),
        Given(&S::QAccepted, "Прийнятий коефіцієнт діаметра черв'яка", "q", ""),
        N(&S::X, "Коефіцієнт зміщення черв'яка", "x", ""),
        N(&S::UActual, "Фактичне передаточне число", "u_{ф}", ""),
        // Geometry, efficiency and forces (tab 3)
        N(&S::D1, "Ділильний діаметр черв'яка", "d_{1}", kMillimetre),
        N(&S::D2, "Ділильний діаметр колеса", "d_{2}", kMillimetre),
        N(&S::Da1, "Діаметр вершин витків черв'яка", "d_{a1}", kMillimetre),
        N(&S::Da2, "Діаметр вершин зубців колеса", "d_{a2}", kMillimetre),
        N(&S::Df1, "Діаметр западин витків черв'яка", "d_{f1}", kMillimetre),
        N(&S::Df2, "Діаметр западин зубців колеса", "d_{f2}", kMillimetre),
        N(&S::Aw, "Міжосьова відстань", "a_{w}", kMillimetre, 1),
        N(&S::B2, "Ширина вінця черв'ячного колеса", "b_{2}", kMillimetre),
        N(&S::B1, "Довжина нарізаної частини черв'яка", "b_{1}", kMillimetre),
        N(&S::Ha, "Висота головки витка черв'яка і зубця колеса", "h_{a}", kMillimetre),
        N(&S::Hf, "Висота ніжки витка черв'яка і зубця колеса", "h_{f}", kMillimetre),
        N(&S::H, "Висота витка черв'яка і зубця колеса", "h", kMillimetre),
        N(&S::S, "Розрахункова товщина витка черв'яка", "s", kMillimetre),
        N(&S::TanGamma, "Тангенс ділильного кута підйому витка", "tg γ", ""),
        N(&S::Gamma, "Ділильний кут підйому лінії витка черв'яка", "γ", kDegree),
        N(&S::Vs, "Швидкість ковзання в зачепленні", "V_{s}", kMetrePerSecond),
        N(&S::Zv2, "Еквівалентне число зубців колеса", "z_{v2}", ""),
        N(&S::Efficiency, "Розрахунковий ККД передачі", "η", ""),
        N(&S::Ft2, "Колова сила на колесі, осьова на черв'яку", "F_{t2} = F_{a1}", kNewton),
        N(&S::Ft1, "Колова сила на черв'яку, осьова на колесі", "F_{t1} = F_{a2}", kNewton),
        // Kept unrounded, shown rounded.
        N(&S::Fr, "Радіальна сила на черв'яку і колесі", "F_{r}", kNewton),
        N(&S::V2, "Колова швидкість колеса", "V_{2}", kMetrePerSecond),
        Given(&S::DaM2, "Найбільший діаметр колеса", "d_{aM2}", kMillimetre),
        // Verification (tab 4)
        Given(&S::KLoad, "Коефіцієнт навантаження", "K", ""),
        Given(&S::HeatTransferCoef, "Коефіцієнт тепловіддачі", "K_{t}", unit::kHeatTransfer),
        Given(&S::AmbientTemp, "Температура навколишнього середовища", "t_{0}", kCelsius),
        N(&S::SigmaH, "Розрахункове контактне напруження", "σ_{H}", kMegapascal),
        N(&S::SigmaHmax, "Контактне напруження при перевантаженні", "σ_{Hmax}", kMegapascal),
        Given(&S::YF2, "Коефіцієнт форми зубця колеса", "Y_{F2}", ""),
        N(&S::SigmaF, "Розрахункове напруження згину", "σ_{F}", kMegapascal),
        N(&S::SigmaFmax, "Напруження згину при перевантаженні", "σ_{Fmax}", kMegapascal),
        N(&S::FWorm, "Рівнодійна колової і радіальної сил на черв'яку", "F", kNewton),
        N(&S::I0, "Осьовий момент інерції перерізу черв'яка", "I_{0}", kMillimetre4),
        N(&S::SupportSpan, "Відстань між опорами черв'яка", "l", kMillimetre),
        N(&S::Deflection, "Стрілка прогину черв'яка", "y", kMillimetre),
        N(&S::DeflectionAllow, "Допустима стрілка прогину", "[y]", kMillimetre),
        Given(&S::HousingArea, "Площа поверхні охолодження корпусу", "A", kSquareMetre),
        N(&S::OilTemp, "Температура мастила", "t_{м}", kCelsius),
    });
}();

namespace quantities_detail {
constexpr bool ListedOnce() {
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Quantity& a = kQuantities[i];
            const Quantity& b = kQuantities[j];
            if ((a.number && a.number == b.number) || (a.integer && a.integer == b.integer) ||
                (a.text && a.text == b.text)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(ListedOnce(), "a quantity is listed twice");
}  // namespace quantities_detail

// The row of a field, found when compiling.
constexpr const Quantity& QuantityOf(double DesignState::*field) {
    for (const Quantity& row : kQuantities) {
        if (row.number == field) return row;
    }
    throw "the field has no quantity row";
}
constexpr const Quantity& QuantityOf(std::int32_t DesignState::*field) {
    for (const Quantity& row : kQuantities) {
        if (row.integer == field) return row;
    }
    throw "the field has no quantity row";
}
constexpr const Quantity& QuantityOf(std::string DesignState::*field) {
    for (const Quantity& row : kQuantities) {
        if (row.text == field) return row;
    }
    throw "the field has no quantity row";
}

// A part of a marked symbol or formula: normal, subscript or superscript.
enum class Script { Normal, Sub, Super };
struct SymbolRun {
    std::string text;
    Script script = Script::Normal;
    bool operator==(const SymbolRun&) const = default;
};

// "[σ]_{H0}" → "[σ]" normal, "H0" subscript; a mark without its braces stays text.
std::vector<SymbolRun> SymbolRuns(std::string_view marked);
// The marked text on one line: "[σ]_{H0}" → "[σ]H0".
std::string PlainSymbol(std::string_view marked);

}  // namespace tarnelo::calc
