// Writes a report sheet as an .xlsx package with libxlsxwriter.
#pragma once

#include <ctime>
#include <filesystem>

#include "report/ReportSheet.h"

namespace tarnelo::report {

// Writes the workbook of the sheet and the sheets that follow it to `file` (created or
// truncated), dated `created`; the first sheet is the active one. libxlsxwriter opens the file
// and its own temporaries by name: `file` must lie in a private folder, where the temporaries go
// too. The page-break preview is not written here: libxlsxwriter cannot, and PageBreakPreview
// sets it afterwards. Throws WriteFailure with the reason in the user's words; the library's
// own English error lines never reach stderr. Independent of the C library's current locale.
void WriteSheetPackage(const ReportSheet& sheet, const std::filesystem::path& file,
                       std::time_t created);

}  // namespace tarnelo::report
