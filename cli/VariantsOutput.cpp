// variants.csv and variants.json.
#include "VariantsOutput.h"


#include "calc/AtomicFile.h"
#include "calc/HeadlessForm.h"
#include "calc/NumberForms.h"
#include "cli/BatchRun.h"
#include "cli/OutputFolder.h"

namespace tarnelo::cli {
namespace {

using calc::Variant;
using calc::VariantTable;

// The columns, named as the state's fields; the ratios, the rim mass, the cooling, how far a
// candidate misses and the choice of the bending basis have no field of their own.
constexpr const char* kColumns[] = {
    "WheelMaterial", "CastingMethod", "WormMaterial", "HeatTreatment", "BendingBasis", "Z1", "Z2", "Q",
    "ModuleCoef", "EfficiencyInput", "Aw", "M", "X", "Da2", "B2", "Efficiency", "SigmaHRatio", "SigmaFRatio", "OilTemp",
    "RimMass", "DaM2", "Cooling", "valid", "failed", "Miss", "Steels"};
constexpr std::size_t kFirstResult = 10;

// A number as the window shows it (fifteen significant digits), with "." as the decimal point and
// "-" as the minus: the form a spreadsheet or a script reads.
std::string PointNumber(double value) {
    std::string text = calc::PlainNumberText(value);
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return text;
}

std::string CsvText(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A stopped candidate has no results: only its choices are known.
bool Computed(const Variant& v) { return !v.fails(calc::kFailureStopped); }

std::vector<double> Results(const Variant& v) {
    return {v.Aw, v.M, v.X, v.Da2, v.B2, v.Efficiency, v.SigmaHRatio, v.SigmaFRatio, v.OilTemp, v.RimMass, v.DaM2};
}

using Cell = std::variant<std::monostate, std::string, double>;

// One row's cells in the order of kColumns; a result a stopped candidate lacks is empty.
std::vector<Cell> Cells(const Variant& v, const VariantTable& table) {
    std::vector<Cell> cells{std::string(calc::GradeOf(v)), std::string(calc::CastingOf(v)),
                            std::string(calc::SteelOf(v)), std::string(calc::TreatmentOf(v)),
                            std::string(calc::BendingBasisOf(v)), static_cast<double>(v.Z1), v.Z2, v.Q,
                            v.ModuleCoef, v.EfficiencyInput};
    for (double value : Results(v)) cells.emplace_back(Computed(v) ? Cell(value) : Cell());
    cells.emplace_back(Computed(v) ? Cell(std::string(calc::CoolingOf(v))) : Cell());
    cells.emplace_back(std::string(v.valid() ? "true" : "false"));
    cells.emplace_back(calc::FailureText(v, table));
    cells.emplace_back(Computed(v) ? Cell(v.miss) : Cell());
    cells.emplace_back(calc::SteelsOf(v));
    return cells;
}

}  // namespace

std::string VariantsCsv(const VariantTable& table) {
    std::string csv;
    for (const char* column : kColumns) {
        if (column != kColumns[0]) csv += ',';
        csv += column;
    }
    csv += "\r\n";
    for (const Variant& v : table.rows) {
        bool first = true;
        for (const Cell& cell : Cells(v, table)) {
            if (!first) csv += ',';
            first = false;
            if (const auto* text = std::get_if<std::string>(&cell)) csv += CsvText(*text);
            if (const double* number = std::get_if<double>(&cell)) csv += PointNumber(*number);
        }
        csv += "\r\n";
    }
    return csv;
}

report::Table VariantsWorkbook(const VariantTable& table) {
    report::Table sheet;
    sheet.sheetName = "Варіанти";
    sheet.header.assign(std::begin(kColumns), std::end(kColumns));
    sheet.columnWidths = {12, 12, 14, 24, 30, 4, 6, 6, 6, 7, 6, 8, 9, 8, 8, 8, 8, 9, 9, 7, 12, 7, 60, 7, 60};
    sheet.rows.reserve(table.rows.size());
    for (const Variant& v : table.rows) sheet.rows.push_back(Cells(v, table));
    return sheet;
}

nlohmann::ordered_json VariantsJson(const VariantTable& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Variant& v : table.rows) {
        nlohmann::ordered_json row;
        row["WheelMaterial"] = calc::GradeOf(v);
        row["CastingMethod"] = calc::CastingOf(v);
        row["WormMaterial"] = calc::SteelOf(v);
        row["HeatTreatment"] = calc::TreatmentOf(v);
        row["BendingBasis"] = calc::BendingBasisOf(v);
        row["Z1"] = v.Z1;
        row["Z2"] = v.Z2;
        row["Q"] = v.Q;
        row["ModuleCoef"] = v.ModuleCoef;
        row["EfficiencyInput"] = v.EfficiencyInput;
        const std::vector<double> results = Results(v);
        for (std::size_t i = 0; i < results.size(); ++i) {
            row[kColumns[kFirstResult + i]] =
                Computed(v) ? nlohmann::ordered_json(results[i]) : nlohmann::ordered_json(nullptr);
        }
        row["Cooling"] = Computed(v) ? nlohmann::ordered_json(calc::CoolingOf(v)) : nlohmann::ordered_json(nullptr);
        row["AwPick"] = v.AwPick;
        row["Miss"] = Computed(v) ? nlohmann::ordered_json(v.miss) : nlohmann::ordered_json(nullptr);
        row["Steels"] = calc::SteelsOf(v);
        row["valid"] = v.valid();
        nlohmann::ordered_json failed = nlohmann::ordered_json::array();
        for (int reason = 0; reason < calc::kFailureCount; ++reason) {
            if (!v.fails(reason)) continue;
            failed.push_back(reason == calc::kFailureStopped && v.error > 0
                                 ? table.errors[v.error - 1U]
                                 : calc::FailureName(reason));
        }
        row["failed"] = std::move(failed);
        rows.push_back(std::move(row));
    }
    nlohmann::ordered_json json;
    json["candidates"] = table.gridSize;
    json["choices"] = table.choices;
    json["gears"] = table.rows.size();
    json["valid"] = table.validCount();
    json["allGrades"] = table.allGrades;
    json["sentence"] = calc::NoVariantSentence(table);
    json["variants"] = std::move(rows);
    return json;
}

int RunVariants(const DesignFile& design, const std::filesystem::path& outDir, calc::VariantOptions options,
                std::ostream* log, RunOptions run) {
    calc::DesignState state;
    calc::HeadlessForm form;
    Replay(design, state, form);  // the search reruns the load step on what the form holds
    const calc::VariantTable table = calc::VariantSearch(state, form, options).Run();
    if (log) {
        if (const std::string sentence = calc::NoVariantSentence(table); !sentence.empty()) {
            *log << LogLine(sentence);
        }
    }
    try {
        OutputFolder folder(outDir, run.wait);
        WriteFileAtomically(folder.staging() / kVariantFiles[0], VariantsCsv(table));
        WriteFileAtomically(folder.staging() / kVariantFiles[1], VariantsJson(table).dump(2) + "\n");
        report::WriteTableWorkbook(VariantsWorkbook(table), folder.staging() / kVariantFiles[2]);
        folder.Commit({kVariantFiles[0], kVariantFiles[1], kVariantFiles[2]}, OwnFileNames());
    } catch (const OutputFolderBusy& e) {
        if (log) *log << LogLine(e.what());
        return 3;
    } catch (const FileWriteError& e) {
        if (log) {
            *log << LogLine("Не вдалося записати файл «" + (outDir / e.file().filename()).string() +
                            "»: " + e.reason() + ".");
            *log << LogLine("Файли попереднього запуску в теці «" + outDir.string() +
                            "» залишено без змін.");
        }
        return 1;
    } catch (const OutputFolderError& e) {
        if (log) {
            *log << LogLine(e.what());
            *log << LogLine("Файли попереднього запуску в теці «" + outDir.string() +
                            "» залишено без змін.");
        }
        return 1;
    }
    return table.loadError.empty() ? 0 : 1;
}

}  // namespace tarnelo::cli
