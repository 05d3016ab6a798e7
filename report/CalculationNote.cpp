// The calculation note: every result of the design with its formula, the formula with the
// numbers put in and the result as the window shows it, section by section in the order of the
// tabs.
//
// Symbols as the course books write them: Dunaev & Lelikov, "Конструирование узлов и деталей
// машин"; Chernavsky et al., "Курсовое проектирование деталей машин".
#include "CalculationNote.h"

#include "NoteBuilder.h"

#include "calc/Catalogue.h"
#include "calc/DesignChecks.h"
#include "calc/DesignTables.h"
#include "calc/HeatBalance.h"
#include "calc/NumberForms.h"
#include "calc/ResultLabels.h"
#include "calc/Steps.h"

namespace tarnelo::report {

using calc::DesignState;
using S = calc::DesignState;

Runs ParseRuns(std::string_view marked) { return calc::SymbolRuns(marked); }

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

namespace note {
namespace {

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
    // A quantity's words, symbol and unit are its row's in calc/Quantities.h, as everywhere else.
    auto quantity = [&row](const calc::Quantity& q, const std::string& value) {
        row(q.words, q.symbol, q.unit.empty() ? "–" : q.unit, value);
    };
    auto given = [&](double S::*field) { quantity(calc::QuantityOf(field), b.V(field)); };
    row("Найменування параметра", "Позначення", "Одиниця", "Значення");
    given(&S::P1);
    given(&S::W1);
    given(&S::U);
    given(&S::Lh);
    row("Режим навантаження", "–", "–", s.LoadModeName);
    row("Передача", "–", "–", s.DriveKind);
    given(&S::OverloadPercent);
    quantity(calc::QuantityOf(&S::Z1), b.I(&S::Z1));
    given(&S::Q);
    given(&S::EfficiencyInput);
    row("Матеріал черв'яка", "–", "–", s.WormMaterial);
    row("Термообробка черв'яка", "–", "–", s.HeatTreatment);
    row("Твердість витків черв'яка", "–", s.WormHardnessUnit, b.I(&S::WormHardness));
    row("Матеріал вінця колеса", "–", "–", s.WheelMaterial);
    row("Спосіб відливання вінця", "–", "–", s.CastingMethod);
    row("Вид матеріалу вінця", "–", "–", s.BronzeKind);
    given(&S::Cv);
    given(&S::ModuleCoef);
    given(&S::KLoad);
    given(&S::HeatTransferCoef);
    given(&S::AmbientTemp);
    b.Table(std::move(rows));
}

// The step of the chain as the user knows it.
std::string StepName(std::string_view step) {
    if (step == "load")
        return "розрахунку параметрів навантаження (вкладка «Параметри навантаження»)";
    if (step == "bronze") return "вибору матеріалу колеса (вкладка «Матеріали»)";
    if (step == "sizing") return "проектного розрахунку (вкладка «Матеріали»)";
    if (step == "module") return "вибору модуля (вкладка «Матеріали»)";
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
}  // namespace note

CalculationNote BuildCalculationNote(const DesignState& s, const NoteProgress& progress) {
    CalculationNote note;
    note.title = "ПОЯСНЮВАЛЬНА ЗАПИСКА";
    note.subtitle = "до розрахунку черв'ячної передачі";
    using namespace note;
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