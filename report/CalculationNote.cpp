// The calculation note: every result of the design with its formula, the formula with the
// numbers put in and the result as the window shows it, section by section in the order of the
// tabs.
//
// Symbols as the course books write them: Dunaev & Lelikov, "Конструирование узлов и деталей
// машин"; Chernavsky et al., "Курсовое проектирование деталей машин".
#include "CalculationNote.h"

#include <cmath>

#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/DesignTables.h"
#include "calc/NumberForms.h"
#include "calc/ResultLabels.h"
#include "calc/Steps.h"
#include "calc/WormShaft.h"

namespace tarnelo::report {

using calc::DesignState;
using S = calc::DesignState;

Runs ParseRuns(std::string_view marked) {
    Runs runs;
    auto add = [&runs](std::string_view text, Script script) {
        if (text.empty()) return;
        if (!runs.empty() && runs.back().script == script) {
            runs.back().text += text;
        } else {
            runs.push_back({std::string(text), script});
        }
    };
    std::size_t i = 0;
    while (i < marked.size()) {
        const std::size_t mark = marked.find_first_of("_^", i);
        if (mark == std::string_view::npos || mark + 1 >= marked.size() ||
            marked[mark + 1] != '{') {
            add(marked.substr(i), Script::Normal);
            break;
        }
        const std::size_t close = marked.find('}', mark + 2);
        if (close == std::string_view::npos) {
            add(marked.substr(i), Script::Normal);
            break;
        }
        add(marked.substr(i, mark - i), Script::Normal);
        add(marked.substr(mark + 2, close - mark - 2),
            marked[mark] == '_' ? Script::Sub : Script::Super);
        i = close + 1;
    }
    return runs;
}

std::string PlainText(const Runs& runs) {
    std::string text;
    for (const Run& run : runs) text += run.text;
    return text;
}

std::string ShownText(const DesignState& s, double DesignState::*field) {
    for (const calc::ResultLabel& row : calc::kResultLabels) {
        if (row.number != field) continue;
        if (row.decimals > 0) return calc::NumberText(calc::RoundDecimals(s.*field, row.decimals));
        break;
    }
    return calc::NumberText(s.*field);
}

std::string NoteText(const CalculationNote& note) {
    std::string text = note.title + "\n" + note.subtitle + "\n" + note.signature + "\n";
    for (const NoteSection& section : note.sections) {
        text += (section.number.empty() ? "" : section.number + " ") + section.title + "\n";
        for (const NoteBlock& block : section.blocks) {
            if (block.kind != BlockKind::Table) {
                text += PlainText(block.runs) + "\n";
                continue;
            }
            for (const auto& row : block.rows) {
                for (std::size_t i = 0; i < row.size(); ++i) {
                    text += (i ? "\t" : "") + PlainText(row[i]);
                }
                text += "\n";
            }
        }
    }
    return text;
}

namespace {

// A number put into a formula: as stored, a negative one in brackets.
std::string Put(double value) {
    const std::string text = calc::NumberText(value);
    return value < 0 ? "(" + text + ")" : text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class NoteBuilder {
public:
    NoteBuilder(const DesignState& s, CalculationNote& note) : s_(s), note_(note) {}

    // Field as shown, and as put into a later formula.
    std::string V(double S::*field) const { return ShownText(s_, field); }
    std::string P(double S::*field) const {
        const std::string text = V(field);
        return s_.*field < 0 ? "(" + text + ")" : text;
    }
    std::string I(std::int32_t S::*field) const { return std::to_string(s_.*field); }

    void Section(std::string title) {
        note_.sections.push_back({std::to_string(++sectionCount_), std::move(title), {}});
    }
    void Unnumbered(std::string title) { note_.sections.push_back({"", std::move(title), {}}); }

    void Paragraph(std::string_view marked, bool keepWithNext = false) {
        Add(BlockKind::Paragraph, ParseRuns(marked), keepWithNext);
    }
    void Formula(std::string_view marked) { Add(BlockKind::Formula, ParseRuns(marked)); }
    void Verdict(std::string_view text) {
        Add(BlockKind::Verdict, {{std::string(text), Script::Normal}});
    }

    // One result: what it is, then "symbol = formula = numbers = value unit" on its own line.
    // An empty `numbers` leaves that member out; an empty `formula` as well.
    void Result(std::string_view what, std::string_view formula, const std::string& numbers,
                const std::string& value, std::string_view unit) {
        Paragraph(std::string(what) + ":", true);
        std::string line(formula);
        if (!numbers.empty()) line += " = " + numbers;
        Formula(line + ResultEnd(value, unit));
    }

    // "= value unit." held together on one line (no-break spaces), the degree sign close up.
    static std::string ResultEnd(const std::string& value, std::string_view unit) {
        std::string end = " =\u00A0" + value;
        if (!unit.empty()) end += (unit == "°" ? "" : "\u00A0") + std::string(unit);
        return end + ".";
    }

    void Table(std::vector<std::vector<Runs>> rows) {
        NoteBlock block;
        block.kind = BlockKind::Table;
        block.rows = std::move(rows);
        note_.sections.back().blocks.push_back(std::move(block));
    }

private:
    void Add(BlockKind kind, Runs runs, bool keepWithNext = false) {
        NoteBlock block;
        block.kind = kind;
        block.runs = std::move(runs);
        block.keepWithNext = keepWithNext;
        note_.sections.back().blocks.push_back(std::move(block));
    }

    const DesignState& s_;
    CalculationNote& note_;
    int sectionCount_ = 0;
};

void InitialData(NoteBuilder& b, const DesignState& s) {
    b.Section("Вихідні дані");
    b.Paragraph(
        "Розраховується черв'ячна передача зі сталевим черв'яком і колесом, вінець якого "
        "виготовлено з бронзи або чавуну. Вихідні дані розрахунку наведено в таблиці 1.1.");
    b.Paragraph("Таблиця 1.1 – Вихідні дані", true);
    std::vector<std::vector<Runs>> rows;
    auto row = [&rows](std::string_view name, std::string_view symbol, std::string_view unit,
                       const std::string& value) {
        rows.push_back(
            {ParseRuns(name), ParseRuns(symbol), ParseRuns(unit), {{value, Script::Normal}}});
    };
    row("Найменування параметра", "Позначення", "Одиниця", "Значення");
    row("Потужність на валу черв'яка", "P_{1}", "кВт", b.V(&S::P1));
    row("Кутова швидкість черв'яка", "ω_{1}", "рад/с", b.V(&S::W1));
    row("Передаточне число", "u", "–", b.V(&S::U));
    row("Строк служби передачі", "L_{h}", "год", b.V(&S::Lh));
    row("Режим навантаження", "–", "–", s.LoadModeName);
    row("Передача", "–", "–", s.DriveKind);
    row("Короткочасні перевантаження", "–", "%", b.V(&S::OverloadPercent));
    row("Число заходів черв'яка", "z_{1}", "–", b.I(&S::Z1));
    row("Коефіцієнт діаметра черв'яка", "q", "–", b.V(&S::Q));
    row("ККД передачі (попередньо)", "η'", "–", b.V(&S::EfficiencyInput));
    row("Матеріал черв'яка", "–", "–", s.WormMaterial);
    row("Термообробка черв'яка", "–", "–", s.HeatTreatment);
    row("Твердість витків черв'яка", "–", "HRC", b.I(&S::HardnessHRC));
    row("Матеріал вінця колеса", "–", "–", s.WheelMaterial);
    row("Спосіб відливання вінця", "–", "–", s.CastingMethod);
    row("Вид матеріалу вінця", "–", "–", s.BronzeKind);
    row("Коефіцієнт інтенсивності спрацювання", "C_{v}", "–", b.V(&S::Cv));
    row("Коефіцієнт модуля", "k_{m}", "–", b.V(&S::ModuleCoef));
    row("Коефіцієнт навантаження", "K", "–", b.V(&S::KLoad));
    row("Коефіцієнт тепловіддачі", "K_{t}", "Вт/(м^{2}·°C)", b.V(&S::HeatTransferCoef));
    row("Температура навколишнього середовища", "t_{0}", "°C", b.V(&S::AmbientTemp));
    b.Table(std::move(rows));
}

void LoadParameters(NoteBuilder& b, const DesignState& s) {
    b.Section("Параметри навантаження");
    b.Result("Потужність на веденому валу", "P_{2} = P_{1}·η'",
             b.P(&S::P1) + "·" + b.P(&S::EfficiencyInput), b.V(&S::P2), "кВт");
    b.Result("Кутова швидкість веденого вала", "ω_{2} = ω_{1}/u", b.P(&S::W1) + "/" + b.P(&S::U),
             b.V(&S::W2), "рад/с");
    b.Result("Обертовий момент на валу черв'яка", "T_{1} = P_{1}·10^{3}/ω_{1}",
             b.P(&S::P1) + "·1000/" + b.P(&S::W1), b.V(&S::T1), "Н·м");
    b.Result("Обертовий момент на валу колеса", "T_{2} = P_{2}·10^{3}/ω_{2}",
             b.P(&S::P2) + "·1000/" + b.P(&S::W2), b.V(&S::T2), "Н·м");
    b.Result("Максимальний обертовий момент під час короткочасних перевантажень",
             "T_{2max} = p·T_{2}/100", b.P(&S::OverloadPercent) + "·" + b.P(&S::T2) + "/100",
             b.V(&S::T2max), "Н·м");
    b.Result("Очікувана швидкість ковзання в зачепленні", "V_{s}' = 4,3·ω_{2}·u·T_{2}^{1/3}/10^{3}",
             "4,3·" + b.P(&S::W2) + "·" + b.P(&S::U) + "·" + b.P(&S::T2) + "^{1/3}/1000",
             b.V(&S::VsEstimate), "м/с");
    b.Result("Сумарне число циклів навантаження зубців колеса", "N_{Σ} = 1800·ω_{1}·L_{h}/(π·u)",
             "1800·" + b.P(&S::W1) + "·" + b.P(&S::Lh) + "/(π·" + b.P(&S::U) + ")", b.V(&S::NSum),
             "");
    b.Paragraph("Коефіцієнти еквівалентності для режиму навантаження «" + s.LoadModeName +
                "»: K_{FE} = " + b.V(&S::KFE) + ", K_{HE} = " + b.V(&S::KHE) + ".");
    b.Result("Еквівалентне число циклів при розрахунку на згин", "N_{FE} = K_{FE}·N_{Σ}",
             b.P(&S::KFE) + "·" + b.P(&S::NSum), b.V(&S::NFE2), "");
    b.Result("Еквівалентне число циклів при розрахунку на контактну витривалість",
             "N_{HE} = K_{HE}·N_{Σ}", b.P(&S::KHE) + "·" + b.P(&S::NSum), b.V(&S::NHE2), "");
}

// "0,8·σ_{В}·C_{v}" or "175 − 35·V_{s}'", and the same with the numbers.
struct FormulaPair {
    std::string symbols;
    std::string numbers;
};

FormulaPair BendingBasic(const calc::BendingBase& base, const NoteBuilder& b) {
    const std::string ultimate = calc::NumberText(base.ofUltimate);
    if (base.ofYield == 0) return {ultimate + "·σ_{В}", ultimate + "·" + b.I(&S::SigmaB)};
    const std::string yield = calc::NumberText(base.ofYield);
    return {yield + "·σ_{Т} + " + ultimate + "·σ_{В}",
            yield + "·" + b.I(&S::SigmaT) + " + " + ultimate + "·" + b.I(&S::SigmaB)};
}

FormulaPair OfStrength(const calc::StrengthShare& share, const NoteBuilder& b) {
    const std::string factor = calc::NumberText(share.factor);
    if (share.of == calc::Strength::Ultimate)
        return {factor + "·σ_{В}", factor + "·" + b.I(&S::SigmaB)};
    return {factor + "·σ_{Т}", factor + "·" + b.I(&S::SigmaT)};
}

FormulaPair ContactBasic(const calc::ContactBase& base, const NoteBuilder& b) {
    if (base.ofUltimate != 0) {
        const std::string factor = calc::NumberText(base.ofUltimate);
        return {factor + "·σ_{В}·C_{v}", factor + "·" + b.I(&S::SigmaB) + "·" + b.P(&S::Cv)};
    }
    const std::string a = calc::NumberText(base.constant), k = calc::NumberText(base.perSpeed);
    return {a + " − " + k + "·V_{s}'", a + " − " + k + "·" + b.P(&S::VsEstimate)};
}

// A life factor held to its range: the value of the formula, and the bound taken when it lies
// outside.
void LifeFactor(NoteBuilder& b, std::string_view what, std::string_view formula,
                const std::string& numbers, double raw, double held, std::string_view symbol,
                calc::Range range) {
    if (!std::isfinite(raw) || calc::RoundDecimals(raw, 3) == held) {
        b.Result(what, formula, numbers, calc::NumberText(held), "");
        return;
    }
    b.Result(what, formula, numbers, calc::NumberText(calc::RoundDecimals(raw, 3)), "");
    b.Paragraph("Значення поза межами " + calc::NumberText(range.low) + "…" +
                calc::NumberText(range.high) + ", приймаємо " + std::string(symbol) + " = " +
                calc::NumberText(held) + ".");
}

void Materials(NoteBuilder& b, const DesignState& s) {
    b.Section("Матеріали і допустимі напруження");
    const calc::SpeedBand band = calc::SpeedBandOf(s.VsEstimate);
    const char* bandText = band == calc::SpeedBand::Low      ? "не більша за 2 м/с"
                           : band == calc::SpeedBand::Middle ? "від 2 до 5 м/с"
                                                             : "більша за 5 м/с";
    b.Paragraph("Очікувана швидкість ковзання V_{s}' = " + b.V(&S::VsEstimate) + " м/с " +
                bandText + ": для вінця колеса обрано " + s.WheelMaterial +
                (s.CastingMethod.empty() ? std::string() : ", відливання " + s.CastingMethod) +
                "; черв'як – " + s.WormMaterial + ", " + s.HeatTreatment + ", твердість " +
                b.I(&S::HardnessHRC) + " HRC.");
    b.Paragraph("Механічні характеристики матеріалу вінця: границя міцності σ_{В} = " +
                b.I(&S::SigmaB) + " МПа, границя текучості σ_{Т} = " + b.I(&S::SigmaT) +
                " МПа; модуль пружності сталі черв'яка E = " + b.V(&S::ESteel) + " МПа.");

    const calc::BandStresses& stresses = calc::StressesOf(band);
    const bool reversing = s.DriveKind == calc::kReversing;
    const FormulaPair bending =
        BendingBasic(reversing ? stresses.bendingReversing : stresses.bendingNonReversing, b);
    b.Result(std::string("Основне допустиме напруження згину (") +
                 (reversing ? "реверсивна" : "нереверсивна") + " передача)",
             "[σ]_{F0} = " + bending.symbols, bending.numbers, b.V(&S::SigmaF0), "МПа");
    const FormulaPair contactLimit = OfStrength(stresses.contactLimit, b);
    b.Result("Граничне допустиме контактне напруження", "[σ]_{Hmax} = " + contactLimit.symbols,
             contactLimit.numbers, b.V(&S::SigmaHmaxAllow), "МПа");
    const FormulaPair bendingLimit = OfStrength(stresses.bendingLimit, b);
    b.Result("Граничне допустиме напруження згину", "[σ]_{Fmax} = " + bendingLimit.symbols,
             bendingLimit.numbers, b.V(&S::SigmaFmaxAllow), "МПа");

    const bool hard = s.HardnessHRC >= calc::kHardWormHrc;
    const FormulaPair contact =
        ContactBasic(hard ? stresses.contactHardWorm : stresses.contactSoftWorm, b);
    b.Result(std::string("Основне допустиме контактне напруження (твердість черв'яка ") +
                 (hard ? "не менше 45 HRC)" : "менше 45 HRC)"),
             "[σ]_{H0} = " + contact.symbols, contact.numbers, b.V(&S::SigmaH0), "МПа");

    if (s.BronzeKind == calc::kTinBronze) {
        LifeFactor(b, "Коефіцієнт довговічності при розрахунку на контактну витривалість",
                   "K_{HL} = (10^{7}/N_{HE})^{1/8}", "(10^{7}/" + b.P(&S::NHE2) + ")^{1/8}",
                   std::pow(1e7 / s.NHE2, 1.0 / 8.0), s.KHL, "K_{HL}",
                   calc::kContactLifeFactorRange);
        b.Result("Допустиме контактне напруження", "[σ]_{H} = [σ]_{H0}·K_{HL}",
                 b.P(&S::SigmaH0) + "·" + b.P(&S::KHL), b.V(&S::SigmaHAllow), "МПа");
    } else {
        b.Paragraph(
            "Для вінця з безолов'яної бронзи або чавуну допустиме контактне напруження не "
            "залежить від числа циклів:",
            true);
        b.Formula("[σ]_{H} = [σ]_{H0}" + NoteBuilder::ResultEnd(b.V(&S::SigmaHAllow), "МПа"));
    }

    if (s.BendingBasis != calc::kBendingOfTeeth) {
        LifeFactor(b, "Коефіцієнт довговічності при розрахунку на згин",
                   "K_{FL} = (10^{6}/N_{FE})^{1/9}", "(10^{6}/" + b.P(&S::NFE2) + ")^{1/9}",
                   std::pow(1e6 / s.NFE2, 1.0 / 9.0), s.KFL, "K_{FL}",
                   calc::kBendingLifeFactorRange);
        b.Result("Допустиме напруження згину", "[σ]_{F} = [σ]_{F0}·K_{FL}",
                 b.P(&S::SigmaF0) + "·" + b.P(&S::KFL), b.V(&S::SigmaFAllow), "МПа");
    } else {
        b.Paragraph(
            "Допустиме напруження згину прийнято для зубців колеса без коефіцієнта довговічності:",
            true);
        b.Formula("[σ]_{F} = [σ]_{F0}" + NoteBuilder::ResultEnd(b.V(&S::SigmaFAllow), "МПа"));
    }
}

void Sizing(NoteBuilder& b, const DesignState& s) {
    b.Section("Проектний розрахунок передачі");
    b.Result("Мінімальна міжосьова відстань з умови контактної витривалості",
             "a_{w min} = 61·(10^{3}·T_{2}/[σ]_{H}^{2})^{1/3}",
             "61·(1000·" + b.P(&S::T2) + "/" + b.P(&S::SigmaHAllow) + "^{2})^{1/3}", b.V(&S::AwMin),
             "мм");
    const std::string lastAw(calc::kCentreDistanceSeries.back());
    if (s.AwMin > calc::ParseNumber(lastAw).value_or(0)) {
        b.Paragraph(
            "Мінімальна міжосьова відстань перевищує найбільше значення стандартного ряду (ГОСТ "
            "2144); "
            "приймаємо найбільше: a_{w} = " +
            b.V(&S::AwStd) + " мм.");
    } else {
        b.Paragraph("За стандартним рядом (ГОСТ 2144) приймаємо a_{w} = " + b.V(&S::AwStd) +
                    " мм.");
    }
    b.Result("Розрахунковий модуль", "m = k_{m}·a_{w}/z_{2}",
             b.P(&S::ModuleCoef) + "·" + b.P(&S::AwStd) + "/" + Put(s.Z2ForModule), b.V(&S::MCalc),
             "мм");
    const std::string lastModule(calc::kModuleSeries.back());
    if (s.MCalc > calc::ParseNumber(lastModule).value_or(0)) {
        b.Paragraph(
            "Розрахунковий модуль перевищує найбільше значення стандартного ряду; приймаємо m = " +
            b.V(&S::M) + " мм.");
    } else {
        b.Paragraph("За стандартним рядом (ГОСТ 2144) приймаємо модуль m = " + b.V(&S::M) + " мм.");
    }
    b.Result("Число зубців колеса (ціле)", "z_{2} = z_{1}·u", b.I(&S::Z1) + "·" + b.P(&S::U),
             b.V(&S::Z2), "");
    b.Result("Мінімальний коефіцієнт діаметра черв'яка", "q_{min} = 0,212·z_{2}",
             "0,212·" + b.P(&S::Z2), b.V(&S::QMin), "");
    b.Paragraph("Приймаємо коефіцієнт діаметра черв'яка q = " + b.V(&S::QAccepted) + ".");
    b.Result("Фактичне передаточне число", "u_{ф} = z_{2}/z_{1}", b.P(&S::Z2) + "/" + b.I(&S::Z1),
             b.V(&S::UActual), "");
    b.Result("Коефіцієнт зсуву інструмента", "x = a_{w}/m − (z_{2} + q)/2",
             b.P(&S::AwStd) + "/" + b.P(&S::M) + " − (" + b.P(&S::Z2) + " + " + b.P(&S::QAccepted) +
                 ")/2",
             b.V(&S::X), "");
    if (s.X < calc::kToolShiftRange.low || s.X > calc::kToolShiftRange.high) {
        b.Verdict(
            "Коефіцієнт зсуву поза межами від −1 до 1: колесо не можна нарізати стандартним "
            "інструментом, слід змінити q або z₂.");
    }
}

void Geometry(NoteBuilder& b, const DesignState& s) {
    b.Section("Геометричні параметри черв'яка і колеса");
    const std::string m = b.P(&S::M), x = b.P(&S::X);
    b.Result("Ділильний діаметр черв'яка", "d_{1} = m·q", m + "·" + b.P(&S::QAccepted), b.V(&S::D1),
             "мм");
    b.Result("Ділильний діаметр колеса", "d_{2} = m·z_{2}", m + "·" + b.P(&S::Z2), b.V(&S::D2),
             "мм");
    b.Result("Діаметр вершин витків черв'яка", "d_{a1} = d_{1} + 2·m", b.P(&S::D1) + " + 2·" + m,
             b.V(&S::Da1), "мм");
    b.Result("Діаметр вершин зубців колеса", "d_{a2} = d_{2} + 2·m·(1 + x)",
             b.P(&S::D2) + " + 2·" + m + "·(1 + " + x + ")", b.V(&S::Da2), "мм");
    b.Result("Діаметр западин витків черв'яка", "d_{f1} = d_{1} − 2,4·m",
             b.P(&S::D1) + " − 2,4·" + m, b.V(&S::Df1), "мм");
    b.Result("Діаметр западин зубців колеса", "d_{f2} = d_{2} − 2·m·(1,2 − x)",
             b.P(&S::D2) + " − 2·" + m + "·(1,2 − " + x + ")", b.V(&S::Df2), "мм");
    b.Result("Міжосьова відстань", "a_{w} = (d_{1} + d_{2})/2 + x·m",
             "(" + b.P(&S::D1) + " + " + b.P(&S::D2) + ")/2 + " + x + "·" + m, b.V(&S::Aw), "мм");
    for (const calc::ThreadCountRow& row : calc::kRimWidthAndWormLength) {
        if (s.Z1 < row.threadsFrom || s.Z1 > row.threadsTo) continue;
        const std::string perAw = calc::NumberText(row.rimWidthPerAw);
        b.Result("Ширина вінця колеса (z₁ = " + b.I(&S::Z1) + ")", "b_{2} = " + perAw + "·a_{w}",
                 perAw + "·" + b.P(&S::Aw), b.V(&S::B2), "мм");
        const calc::WormLengthFactors length = calc::WormLengthFor(s.Z1, s.X, s.Z2);
        const std::string perTooth = calc::NumberText(length.perTooth),
                          base = calc::NumberText(length.base);
        b.Result("Довжина нарізаної частини черв'яка (x = " + x + ")",
                 "b_{1} = (" + base + " + " + perTooth + "·z_{2})·m",
                 "(" + base + " + " + perTooth + "·" + b.P(&S::Z2) + ")·" + m, b.V(&S::B1), "мм");
        break;
    }
    b.Result("Висота головки витка і зубця", "h_{a} = m", "", b.V(&S::Ha), "мм");
    b.Result("Висота ніжки витка і зубця", "h_{f} = 1,2·m", "1,2·" + m, b.V(&S::Hf), "мм");
    b.Result("Висота витка і зубця", "h = 2,2·m", "2,2·" + m, b.V(&S::H), "мм");
    b.Result("Розрахункова товщина витка", "s = π·m/2", "π·" + m + "/2", b.V(&S::S), "мм");
    b.Result("Тангенс ділильного кута підйому витка", "tg γ = z_{1}/q",
             b.I(&S::Z1) + "/" + b.P(&S::QAccepted), b.V(&S::TanGamma), "");
    b.Result("Ділильний кут підйому витка", "γ = arctg(tg γ)", "arctg " + b.P(&S::TanGamma),
             b.V(&S::Gamma), "°");
}

void EfficiencyAndForces(NoteBuilder& b, const DesignState& s) {
    b.Section("Швидкість ковзання, ККД і сили в зачепленні");
    b.Result("Швидкість ковзання", "V_{s} = 0,5·ω_{1}·d_{1}/(10^{3}·cos γ)",
             "0,5·" + b.P(&S::W1) + "·" + b.P(&S::D1) + "/(1000·cos " + b.P(&S::Gamma) + "°)",
             b.V(&S::Vs), "м/с");
    b.Result("Еквівалентне число зубців колеса", "z_{v2} = z_{2}/cos^{3} γ",
             b.P(&S::Z2) + "/cos^{3} " + b.P(&S::Gamma) + "°", b.V(&S::Zv2), "");
    const double decrement = calc::BandValueUpTo(calc::kEfficiencyDecrement, s.VsEstimate,
                                                 calc::kEfficiencyDecrementAbove);
    b.Result("ККД передачі (зниження Δη = " + calc::NumberText(decrement) +
                 " за очікуваною швидкістю ковзання " + b.V(&S::VsEstimate) + " м/с)",
             "η = η' − Δη", b.P(&S::EfficiencyInput) + " − " + calc::NumberText(decrement),
             b.V(&S::Efficiency), "");
    b.Result("Колова сила на колесі, рівна осьовій силі на черв'яку",
             "F_{t2} = F_{a1} = 2·T_{2}·10^{3}/d_{2}", "2·" + b.P(&S::T2) + "·1000/" + b.P(&S::D2),
             b.V(&S::Ft2), "Н");
    b.Result("Колова сила на черв'яку, рівна осьовій силі на колесі",
             "F_{t1} = F_{a2} = 2·T_{1}·10^{3}/d_{1}", "2·" + b.P(&S::T1) + "·1000/" + b.P(&S::D1),
             b.V(&S::Ft1), "Н");
    b.Result("Радіальна сила на черв'яку і колесі (кут профілю α = 20°)", "F_{r} = F_{t2}·tg α",
             b.P(&S::Ft2) + "·tg 20°", b.V(&S::Fr), "Н");
    b.Result("Колова швидкість колеса", "V_{2} = 0,5·ω_{2}·d_{2}/10^{3}",
             "0,5·" + b.P(&S::W2) + "·" + b.P(&S::D2) + "/1000", b.V(&S::V2), "м/с");
}

void Conclusion(NoteBuilder& b, const DesignState& s, calc::Verdict verdict) {
    const calc::VerdictLabel& label = calc::VerdictLabelOf(verdict);
    b.Verdict("Висновок: " + std::string(label.prefix) +
              std::string(calc::VerdictWord(s, verdict)) + ".");
}

// "a ≤ b" when it holds, "a > b" when not.
std::string Compared(const std::string& left, bool holds, const std::string& right) {
    return left + (holds ? " ≤ " : " > ") + right;
}

void Verification(NoteBuilder& b, const DesignState& s) {
    b.Section("Перевірочний розрахунок зубців колеса");
    const std::string k = b.P(&S::KLoad);
    b.Result(
        "Розрахункове контактне напруження", "σ_{H} = (480/d_{2})·(T_{2}·K·10^{3}/d_{1})^{1/2}",
        "(480/" + b.P(&S::D2) + ")·(" + b.P(&S::T2) + "·" + k + "·1000/" + b.P(&S::D1) + ")^{1/2}",
        b.V(&S::SigmaH), "МПа");
    const double low = calc::kContactStressBand.low * s.SigmaHAllow;
    const double high = calc::kContactStressBand.high * s.SigmaHAllow;
    b.Paragraph("Умова: 0,85·[σ]_{H} ≤ σ_{H} ≤ 1,03·[σ]_{H}, тобто " +
                calc::NumberText(calc::RoundDecimals(low, 3)) + " ≤ σ_{H} ≤ " +
                calc::NumberText(calc::RoundDecimals(high, 3)) +
                " МПа; σ_{H} = " + b.V(&S::SigmaH) + " МПа.");
    Conclusion(b, s, calc::Verdict::ContactFatigue);

    b.Result("Контактне напруження при максимальному навантаженні",
             "σ_{Hmax} = σ_{H}·(T_{2max}/T_{2})^{1/2}",
             b.P(&S::SigmaH) + "·(" + b.P(&S::T2max) + "/" + b.P(&S::T2) + ")^{1/2}",
             b.V(&S::SigmaHmax), "МПа");
    b.Paragraph("Умова: " +
                Compared("σ_{Hmax} = " + b.V(&S::SigmaHmax), !(s.SigmaHmax > s.SigmaHmaxAllow),
                         "[σ]_{Hmax} = " + b.V(&S::SigmaHmaxAllow)) +
                " МПа.");
    Conclusion(b, s, calc::Verdict::ContactPeak);

    b.Paragraph("Коефіцієнт форми зуба колеса за еквівалентним числом зубців z_{v2} = " +
                b.V(&S::Zv2) + ": Y_{F2} = " + b.V(&S::YF2) + ".");
    b.Result("Напруження згину в зубцях колеса", "σ_{F} = 0,7·Y_{F2}·F_{t2}·K/(b_{2}·m)",
             "0,7·" + b.P(&S::YF2) + "·" + b.P(&S::Ft2) + "·" + k + "/(" + b.P(&S::B2) + "·" +
                 b.P(&S::M) + ")",
             b.V(&S::SigmaF), "МПа");
    b.Paragraph("Умова: " +
                Compared("σ_{F} = " + b.V(&S::SigmaF), !(s.SigmaF > s.SigmaFAllow),
                         "[σ]_{F} = " + b.V(&S::SigmaFAllow)) +
                " МПа.");
    Conclusion(b, s, calc::Verdict::BendingFatigue);

    b.Result("Напруження згину при максимальному навантаженні", "σ_{Fmax} = σ_{F}·T_{2max}/T_{2}",
             b.P(&S::SigmaF) + "·" + b.P(&S::T2max) + "/" + b.P(&S::T2), b.V(&S::SigmaFmax), "МПа");
    b.Paragraph("Умова: " +
                Compared("σ_{Fmax} = " + b.V(&S::SigmaFmax), !(s.SigmaFmax > s.SigmaFmaxAllow),
                         "[σ]_{Fmax} = " + b.V(&S::SigmaFmaxAllow)) +
                " МПа.");
    Conclusion(b, s, calc::Verdict::BendingPeak);

    b.Paragraph("Перевірка черв'яка на жорсткість.", true);
    b.Result("Рівнодійна колової і радіальної сил на черв'яку",
             "F = (F_{t1}^{2} + F_{r}^{2})^{1/2}",
             "(" + b.P(&S::Ft1) + "^{2} + " + b.P(&S::Fr) + "^{2})^{1/2}", b.V(&S::FWorm), "Н");
    b.Result("Осьовий момент інерції перерізу черв'яка", "I_{0} = π·d_{f1}^{4}/64",
             "π·" + b.P(&S::Df1) + "^{4}/64", b.V(&S::I0), "мм^{4}");
    b.Result("Відстань між опорами черв'яка", "l = 0,8·d_{2}", "0,8·" + b.P(&S::D2),
             b.V(&S::SupportSpan), "мм");
    b.Result("Стрілка прогину черв'яка", "y = l^{3}·F/(48·E·I_{0})",
             b.P(&S::SupportSpan) + "^{3}·" + b.P(&S::FWorm) + "/(48·" + b.P(&S::ESteel) + "·" +
                 b.P(&S::I0) + ")",
             b.V(&S::Deflection), "мм");
    b.Result("Допустима стрілка прогину", "[y] = 0,01·m", "0,01·" + b.P(&S::M),
             b.V(&S::DeflectionAllow), "мм");
    b.Paragraph("Умова: " +
                Compared("y = " + b.V(&S::Deflection), !(s.Deflection > s.DeflectionAllow),
                         "[y] = " + b.V(&S::DeflectionAllow)) +
                " мм.");
    Conclusion(b, s, calc::Verdict::Stiffness);

    b.Result(
        "Найбільший діаметр колеса (округлено до цілого)", "d_{aM2} = d_{a2} + 6·m/(z_{1} + 2)",
        b.P(&S::Da2) + " + 6·" + b.P(&S::M) + "/(" + b.I(&S::Z1) + " + 2)", b.V(&S::DaM2), "мм");
}

void DesignChecks(NoteBuilder& b, const DesignState& s) {
    b.Section("Конструктивні перевірки");
    b.Paragraph(
        "Геометрію передачі перевірено за умовами навчальних посібників [1, 2] і ГОСТ 2144 [3].");
    int n = 0;
    for (const calc::DesignCheck& check : s.Checks) {
        b.Paragraph(std::to_string(++n) + ") " + std::string(calc::CheckName(check.kind)) + ": " +
                        calc::CheckValueText(check) + ", умова " + calc::CheckLimitText(check) +
                        ".",
                    true);
        if (check.kind == calc::CheckKind::SelfLocking) {
            b.Verdict("Висновок (довідково): " + calc::CheckText(check));
        } else {
            b.Verdict("Висновок: умова " + std::string(calc::CheckVerdict(check)) + ". " +
                      calc::CheckText(check));
        }
    }
}

void HeatBalance(NoteBuilder& b, const DesignState& s) {
    b.Section("Тепловий розрахунок передачі");
    b.Paragraph("Площа поверхні охолодження корпусу за міжосьовою відстанню a_{w} = " +
                b.V(&S::Aw) + " мм: A = " + b.V(&S::HousingArea) + " м^{2}.");
    b.Result("Температура мастила", "t_{м} = (1 − η)·P_{1}·10^{3}/(K_{t}·A) + t_{0}",
             "(1 − " + b.P(&S::Efficiency) + ")·" + b.P(&S::P1) + "·1000/(" +
                 b.P(&S::HeatTransferCoef) + "·" + b.P(&S::HousingArea) + ") + " +
                 b.P(&S::AmbientTemp),
             b.V(&S::OilTemp), "°C");
    b.Paragraph("Умова: " +
                Compared("t_{м} = " + b.V(&S::OilTemp), !(s.OilTemp > calc::kOilTempLimit),
                         "[t_{м}] = " + calc::NumberText(calc::kOilTempLimit)) +
                " °C.");
    Conclusion(b, s, calc::Verdict::Heat);
}

// The worm's preliminary shaft and the two drawings of the pair. The sizes are those the worm's
// drawing takes when tab 5 gives none of its own.
void WormShaftAndDrawings(NoteBuilder& b, const DesignState& s) {
    b.Section("Попередній розрахунок вала черв'яка і креслення");
    calc::WormShaft w;
    try {
        w = calc::ComputeWormShaft(s);
    } catch (const calc::CalcError& e) {
        b.Verdict(std::string("Вал черв'яка не побудовано: ") + e.what());
        return;
    }
    const std::string tau = calc::NumberText(w.AllowableShear);
    using calc::Num;
    const Num end = calc::Power(Num(s.T1) * 1000 / (0.2 * Num(w.AllowableShear)), 1.0 / 3);
    b.Result("Діаметр вихідного кінця вала за крученням ([τ]_{к} = " + tau + " МПа)",
             "d ≥ (T_{1}·10^{3}/(0,2·[τ]_{к}))^{1/3}",
             "(" + b.P(&S::T1) + "·1000/(0,2·" + tau + "))^{1/3}",
             calc::NumberText(calc::RoundDecimals(end.v, 3)), "мм");
    b.Paragraph("Прийнято за ГОСТ 6636 (ряд Ra40) d = " + calc::NumberText(w.EndDiameter) +
                " мм, довжина кінця l = 1,5·d = " + calc::NumberText(w.EndLength) +
                " мм; шпонка за ГОСТ 23360 " + calc::NumberText(w.KeyWidth) + "×" +
                calc::NumberText(w.KeyHeight) + "×" + calc::NumberText(w.KeyLength) +
                ", глибина паза вала t_{1} = " + calc::NumberText(w.KeyDepth) + " мм.");
    b.Paragraph("Діаметр цапф під підшипники d_{п} ≥ d + 2t, кратний 5: d_{п} = " +
                calc::NumberText(w.JournalDiameter) + " мм; діаметр буртів d_{бп} ≥ d_{п} + 3r: d_{бп} = " +
                calc::NumberText(w.CollarDiameter) + " мм; довжина буртів між підшипниками і "
                "нарізкою l_{бп} = " + calc::NumberText(w.CollarLength) +
                " мм; загальна довжина черв'яка L = " + calc::NumberText(w.TotalLength) + " мм.");
    b.Paragraph("Розміри вала, задані на вкладці «Креслення», замінюють обчислені.");
    const std::string code = Trimmed(s.StampDocumentCode);
    const std::string worm = calc::WormDesignation(s.StampDocumentCode);
    b.Paragraph("Креслення пари: колесо черв'ячне" + (code.empty() ? "" : " " + code) +
                " (аркуш A2) і черв'як" + (worm.empty() ? "" : " " + worm) + " (аркуш A3).");
}

// The step of the chain as the user knows it.
std::string StepName(std::string_view step) {
    if (step == "load")
        return "розрахунку параметрів навантаження (вкладка «Параметри навантаження»)";
    if (step == "bronze") return "вибору матеріалу колеса (вкладка «Матеріалиы»)";
    if (step == "sizing") return "проектного розрахунку (вкладка «Матеріалиы»)";
    if (step == "module") return "вибору модуля (вкладка «Матеріалиы»)";
    if (step == "verification")
        return "перевірочного розрахунку (вкладка «Перевірочний розрахунок»)";
    return "«" + std::string(step) + "»";
}

void Stopped(NoteBuilder& b, const NoteProgress& progress) {
    b.Section("Розрахунок не завершено");
    std::string reason = Trimmed(progress.reason);
    if (!reason.empty() && reason.back() != '.' && reason.back() != '!') reason += '.';
    b.Verdict("Розрахунок зупинився на кроці " + StepName(progress.stoppedAt) +
              (reason.empty() ? std::string(".") : ": " + reason) +
              " Подальші розділи не складено: виправте вихідні дані і повторіть розрахунок.");
}

void Sources(NoteBuilder& b) {
    b.Unnumbered("Перелік джерел посилання");
    b.Paragraph(
        "1. Дунаев П. Ф., Леликов О. П. Конструирование узлов и деталей машин. – М.: Высшая "
        "школа.");
    b.Paragraph(
        "2. Чернавский С. А. и др. Курсовое проектирование деталей машин. – М.: Машиностроение.");
    b.Paragraph("3. ГОСТ 2144-93. Передачи червячные цилиндрические. Основные параметры.");
    b.Paragraph(
        "4. ГОСТ 19650-97. Передачи червячные цилиндрические. Расчет геометрических параметров.");
    b.Paragraph("5. ГОСТ 2.105-95. ЕСКД. Общие требования к текстовым документам.");
}

}  // namespace

CalculationNote BuildCalculationNote(const DesignState& s, const NoteProgress& progress) {
    CalculationNote note;
    note.title = "ПОЯСНЮВАЛЬНА ЗАПИСКА";
    note.subtitle = "до розрахунку черв'ячної передачі";
    const std::string code = Trimmed(s.StampDocumentCode);
    std::string signature = code.empty() ? std::string() : code + "ПЗ";
    for (const auto& [role, name] :
         {std::pair{"Розробив", &s.StampDeveloper}, {"Перевірив", &s.StampChecker}}) {
        const std::string who = Trimmed(*name);
        if (who.empty()) continue;
        if (!signature.empty()) signature += "   ";
        signature += std::string(role) + ": " + who;
    }
    note.signature = signature;

    NoteBuilder b(s, note);
    InitialData(b, s);
    const NoteStage stage = progress.stage;
    if (stage >= NoteStage::Load) LoadParameters(b, s);
    if (stage >= NoteStage::Sizing) {
        Materials(b, s);
        Sizing(b, s);
        Geometry(b, s);
        EfficiencyAndForces(b, s);
    }
    if (stage >= NoteStage::Verified) {
        Verification(b, s);
        DesignChecks(b, s);
        HeatBalance(b, s);
        WormShaftAndDrawings(b, s);
    }
    if (!progress.stoppedAt.empty()) Stopped(b, progress);
    Sources(b);
    return note;
}

}  // namespace tarnelo::report
