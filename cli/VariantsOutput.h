// The batch command's variant search: variants.csv and variants.json of a design's load.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "calc/VariantSearch.h"
#include "cli/BatchRun.h"
#include "report/TableWorkbook.h"

namespace tarnelo::cli {

// The files of a variant search.
inline constexpr const char* kVariantFiles[] = {"variants.csv", "variants.json", "variants.xlsx"};

// The table as CSV: UTF-8, a header of the state's field names, one row per candidate, "." as
// the decimal point, texts quoted where they hold a comma or a quote.
std::string VariantsCsv(const calc::VariantTable& table);
// The table as a workbook: the CSV's columns, numbers as numbers, the header row frozen (a
// spreadsheet set to Ukrainian reads the CSV's 1.6 as a date).
report::Table VariantsWorkbook(const calc::VariantTable& table);
// The table as JSON: the grid's size, the valid count, the sentence of an empty table, and the
// candidates with their failures by name.
nlohmann::ordered_json VariantsJson(const calc::VariantTable& table);

// Replays the design as a person sets it in the window, searches the variants of its load and
// writes both files into `outDir` as a batch run writes its set (the folder locked, both files
// put in place together, the other files of the command's names removed). Prints the sentence of
// a table without a valid candidate on `log`. Returns the exit status: 0 searched, 1 the load
// step stopped or the files could not be written, 3 the folder is busy.
int RunVariants(const DesignFile& design, const std::filesystem::path& outDir, calc::VariantOptions options = {},
                std::ostream* log = nullptr, RunOptions run = {});

}  // namespace tarnelo::cli
