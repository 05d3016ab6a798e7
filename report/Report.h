// The calculation report as a spreadsheet file: what the window's "&Звіт" and the batch command
// call. Writing never leaves a partial file and never replaces a report it was not asked to.
#pragma once

#include <ctime>
#include <filesystem>

#include "calc/DesignState.h"

namespace tarnelo::report {

// Writes the report of `state` to `file`, replacing a file of that name only when the new one is
// complete (a temporary file in a private folder beside it, then a rename). Throws
// FileWriteError whose what() names the file and the reason in Ukrainian; on failure nothing on
// disk has changed.
// `created` is the date the report's properties carry.
void WriteReport(const calc::DesignState& state, const std::filesystem::path& file,
                 std::time_t created = std::time(nullptr));

// "Розрахунок черв'ячної передачі.xlsx" in `folder`, or the first of "… (2).xlsx",
// "… (3).xlsx", … that does not exist.
std::filesystem::path NextReportPath(const std::filesystem::path& folder);

// Writes a new report into `folder` under the name NextReportPath gives and returns its path.
// Never overwrites: if another report takes the name first, the next free one is used.
// Throws std::runtime_error as WriteReport does.
std::filesystem::path CreateReport(const calc::DesignState& state,
                                   const std::filesystem::path& folder,
                                   std::time_t created = std::time(nullptr));

}  // namespace tarnelo::report
